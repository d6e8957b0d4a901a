/*
 * Times a turn with two separate routines, the dial and the count-down. The dial redraws itself
 * every quarter of a second until its time is up or the turn leaves its seat. The count-down
 * sleeps through most of the limit, warns once a second near the end and then calls the automatic
 * move it was given. Both take their length from time_limit() and share one ticking sound, so
 * hiding the dial or stopping the count-down silences it for both.
 */
#include "online/moves/turn_clock.h"

#include "online/online_game.h"

namespace meldhaven::online {
namespace {

/// In seconds.
constexpr KeyedArray<int, Decision, Decision::bid, 4> time_limits{{15, 20, 30, 12}};
constexpr int double_deck_card_limit = 9;
// Seconds left at the first warning. It must stay below every time limit, since count_down() first
// sleeps for the difference: 12 - 4 = 8 seconds for a card, 9 - 4 = 5 with a double deck.
constexpr int first_warning = 4;

constexpr Seconds dial_step = 0.25s;
constexpr Seconds dial_ticks_below = 5s;
constexpr Seconds time_is_up_pause = 0.75s;

} // namespace

// The table follows the order of Decision: 15 for a bid, 20 for trump, 30 for a pass, 12 for a
// card. A double deck changes only the last, to 9.
int TurnClock::time_limit(Decision decision) const {
    return decision == Decision::card && state_.rules.double_deck ? double_deck_card_limit
                                                                  : time_limits[decision];
}

// The dial belongs to the seat on turn at this moment, so the turn must be set before the call.
// The old dial goes even when the game is over.
void TurnClock::start_dial(Decision decision) {
    stop_dial();
    if (!state_.game_over) {
        dial_ = start(run_dial(state_.turn, Seconds(time_limit(decision))));
    }
}

void TurnClock::stop_dial() {
    // A dial that ran to its end has already hidden itself. One that is stopped does not get that
    // far, so it is hidden here.
    if (dial_.running()) {
        dial_.stop();
        hide_dial();
    }
}

Routine TurnClock::run_dial(LocalSeat seat, Seconds limit) {
    show_dial(seat);
    for (Seconds dial_time_left = limit; dial_time_left > 0s && state_.turn == seat;
         dial_time_left -= dial_step) {
        if (dial_time_left < dial_ticks_below) {
            start_ticking();
        }
        update_dial(seat, dial_time_left / limit);
        co_await wait(dial_step);
    }
    hide_dial();
}

void TurnClock::show_dial(LocalSeat seat) const {
    view_.seats[seat].Dial.show();
}

/// From green when full to red when empty.
void TurnClock::update_dial(LocalSeat seat, double fill) const {
    Picture& dial = view_.seats[seat].Dial;
    dial.set_fill_amount(fill);
    // At fill 1 red would be -0.2 and is held at 0, leaving pure green. At 0.5 the tint is 0.4 red
    // and 0.5 green, and at 0 it is full red.
    dial.set_tint(
        QColor::fromRgbF(static_cast<float>(std::max(0.0, 1 - 1.2 * fill)), static_cast<float>(fill), 0));
}

void TurnClock::hide_dial() const {
    stop_ticking();
    // All seats are cleared, because the turn may have moved on since the dial was shown.
    for (const LocalSeat seat : all_seats) {
        view_.seats[seat].Dial.hide();
    }
}

void TurnClock::start_count_down(Decision decision, std::function<void()> automatic_move) {
    count_down_.stop();
    if (!state_.game_over) {
        count_down_ = start(count_down(decision, std::move(automatic_move)));
    }
}

void TurnClock::stop_count_down() {
    count_down_.stop();
    stop_ticking();
}

Routine TurnClock::count_down(Decision decision, std::function<void()> automatic_move) {
    co_await wait(Seconds(time_limit(decision) - first_warning));
    for (int time_left = first_warning; time_left > 0; --time_left) {
        warn(decision, time_left);
        co_await wait(1s);
    }

    stop_ticking();
    if (decision == Decision::bid) {
        note(u"Count_Down_Bid Time up...\n"_s);
    }
    view_.directions.userDirections.set_text(u"Time's up!"_s);
    co_await wait(time_is_up_pause);
    view_.directions.userDirections.set_text({});
    // Keep this last: the user's moves go through close_turn(), which stops this very count-down.
    automatic_move();
}

void TurnClock::warn(Decision decision, int time_left) const {
    start_ticking();
    view_.game_log.close_log();
    if (decision != Decision::pass) {
        view_.seats.ChatBubble.hide();
    }
    view_.directions.userDirections.set_text(u"Time is running out...\n(%1)"_s.arg(time_left));
}

void TurnClock::start_ticking() const {
    // The dial asks for the sound at every step, so without this check it would be started again
    // four times a second.
    if (!platform().audio.is_playing(Sound::TimerSound)) {
        play(Sound::TimerSound);
    }
}

void TurnClock::stop_ticking() const {
    if (platform().audio.is_playing(Sound::TimerSound)) {
        platform().audio.stop(Sound::TimerSound);
    }
}

} // namespace meldhaven::online
