/*
 * Watches a running game and ends it when it cannot go on. Second_Pulse keeps reporting to the
 * service and acts on its answers, while Count_Down_Giveup runs down a timer that saw_event winds
 * up again. Their fatal cases meet in give_up, which sends the dump and then calls show_error.
 * That sets failed and game_over, which stop both loops and the retries of other requests.
 */
#include "online/wire/watchdog.h"

#include "online/online_game.h"

namespace meldhaven::online {
namespace {

constexpr Seconds usual_pulse_interval = 6s;
constexpr Seconds pulse_interval_after_failure = 2s;
constexpr int removed_code = 7;
// The count is raised before it is compared, so the eleventh error ends the game. Good pulses do
// not reset it, and timeouts do not add to it.
constexpr int pulse_errors_borne = 10;

constexpr Seconds patience_at_start = 120s;
constexpr Seconds patience_after_event = 125s;

/// Web servers refuse addresses that are much longer.
constexpr qsizetype longest_address = 7999;

} // namespace

Watchdog::Watchdog(Scene& scene, OnlineGame& game)
    : TablePart(scene, game), second_pulse_interval(usual_pulse_interval), give_up_time(patience_at_start) {
    bind("test", [this] {
        ErrorPopup.hide();
        game_.end.game_summary();
    });
}

Routine Watchdog::Second_Pulse() {
    while (!state_.game_over) {
        // Started and not awaited, so a slow reply does not stretch the interval. A reply that
        // arrives during the wait changes the interval only from the next round on.
        start(Send_Second_Pulse());
        co_await wait(second_pulse_interval);
    }
}

Routine Watchdog::Send_Second_Pulse() {
    const Payload payload = game_.requests.briefly_from_user();
    const Reply reply = co_await game_.requests.send_once(request::second_pulse, payload);
    second_pulse_interval = reply.failed ? pulse_interval_after_failure : usual_pulse_interval;
    if (reply.failed) {
        note(u"Second_Pulse Timeout \n"_s);
        co_return;
    }
    // The game may have ended while the pulse was under way, and its answer must not end it a
    // second time.
    if (state_.game_over) {
        co_return;
    }
    const int code = reply.number("e");
    const QString cause = u"Second Pulse Error %1"_s.arg(code);
    if (code == 0) {
        handle_second_pulse(reply);
    } else if (code == removed_code) {
        give_up(cause, u"Sorry, you have been removed from the game for inactivity.");
    } else if (++second_pulse_errors > pulse_errors_borne) {
        give_up(cause);
    }
}

void Watchdog::handle_second_pulse(const Reply& reply) {
    state_.turn_id = reply.number("tid");
    // The exchange stores the new role and returns the old one, so the robots are asked only when
    // this client has just taken them over.
    const bool was_bot_master =
        std::exchange(state_.im_bot_master, reply.number("b") == seat_number(state_.my_position));
    if (reply.data("s") == u"9") {
        give_up(u"Second Pulse Error Code 9"_s,
                u"Game ended...\nSorry, something went wrong and the game cannot continue...");
    } else if (!was_bot_master && state_.move_awaited && state_.plays_for_robot(state_.turn)) {
        // The robot's turn began before this client knew that it has to play it.
        game_.robots.ask_whose_turn();
    }
}

void Watchdog::saw_event() {
    // Sets the time instead of adding to it: with 40 seconds left, an event brings it back to 125.
    give_up_time = patience_after_event;
}

Routine Watchdog::Count_Down_Giveup() {
    // The remaining time is read afresh every second, so an event during the wait takes effect at
    // once.
    for (; give_up_time > 0s && !state_.game_over; give_up_time -= 1s) {
        co_await wait(1s);
    }
    if (!state_.game_over) {
        give_up(describe_stall());
    }
}

QString Watchdog::describe_stall() const {
    return u"Timed Out...%1 Trickcards: %2 Trick_Ended: %3 Trick_Sent: %4 error_count: %5 last_mid: %6 "
           "players_ready_trick: %7 check_ready_running: %8"_s.arg(
               view_.directions.userDirections.text(), QString::number(state_.trickcards.size()),
               flag_text(state_.trick_ended), flag_text(state_.trick_sent),
               QString::number(state_.error_count), QString::number(state_.last_mid),
               flag_text(state_.players_ready_trick), flag_text(state_.check_ready_running));
}

void Watchdog::give_up(const QString& cause, QStringView message) {
    // failed is set by show_error, so it is tested before the dump; otherwise every later cause
    // would send another one.
    if (!state_.failed) {
        Send_Game_Dump(cause);
        show_error(message.toString());
    }
}

void Watchdog::show_error(const QString& message) {
    // Requests call this directly when they give up, so it needs its own guard besides the one in
    // give_up.
    if (std::exchange(state_.failed, true)) {
        return;
    }
    state_.game_over = true;
    game_.user.close_turn();
    game_.clock.stop_dial();
    ErrorText.set_text(message);
    ErrorPopup.show();
}

void Watchdog::Send_Game_Dump(const QString& cause) {
    const QString notes = u"V%1 %2"_s.arg(Common::Get_Version(), cause);
    const auto dump_of = [&](QStringView trail) {
        return game_.requests.from_user().add("log", trail).add("notes", notes);
    };
    const auto excess_of = [&](QStringView trail) {
        // The whole signed address is measured, since encoding makes it longer than the trail
        // itself.
        return web().signed_url(request::game_dump.endpoint.toString(), dump_of(trail)).size() -
               longest_address;
    };

    // The end of the trail tells what went wrong. Three of its characters take four of the address.
    QStringView trail = state_.game_log;
    // An excess of 400 cuts 300 characters from the front, then the address is measured again. An
    // excess of 3 would cut 0 by that sum, so at least one character goes and the loop always
    // ends. The trail is a view, so game_log stays whole.
    for (qsizetype excess = 0; !trail.isEmpty() && (excess = excess_of(trail)) > 0;) {
        trail = trail.mid(std::max<qsizetype>(1, excess / 4 * 3));
    }
    log(web().signed_url(request::game_dump.endpoint.toString(), dump_of(trail)));
    game_.requests.send_once(request::game_dump, dump_of(trail));
}

} // namespace meldhaven::online
