// Robots at a table: taking over from people who have gone, and getting the bot master to move for them.
#include "service/table/table.h"

#include "service/people/players.h"
#include "service/people/results.h"
#include "service/wire/records.h"
#include "service/wire/refusal.h"

namespace meldhaven::service {
namespace {

constexpr auto longest_silence = 30s;
constexpr auto longest_turn = 60s;
/// A robot moves within a second or two, or within a few retries.
constexpr auto robot_overdue = 20s;
/// A client that is named a turn while it still shows a card moving would credit the next to the wrong seat.
constexpr auto card_showing_time = 1500ms;

const char* turn_tag(Phase phase) {
    switch (phase) {
    case Phase::bidding:
        return "bid_turn";
    case Phase::trump:
        return "trump_turn";
    case Phase::trick:
        return "trick_turn";
    default:
        return "pass_turn";
    }
}

} // namespace

QString Table::robot_turn(LocalSeat asker, Time now) const {
    if (finished_ || !hand_.awaits_move() || asker != seating_.bot_master())
        return {};
    const LocalSeat seat = hand_.turn().seat;
    // The asker's own move may be on its way, with a robot to follow.
    require(seat != asker);
    if (!seating_.is_robot(seat))
        return {};

    require(!events_.has_unread(asker));
    if (hand_.phase() == Phase::trick) {
        require(barriers_.knows_of_trick(asker));
        require(!card_since_replacement_ || now - events_.last_progress(asker) >= card_showing_time);
    }
    return section(turn_tag(hand_.phase()), Payload().add("turn", seat_number(seat)).text());
}

void Table::quit(int user_id, Time now) {
    if (const auto seat = seating_.seat_of(user_id); seat && !finished_)
        remove(*seat, now);
}

void Table::keep_time(Time now) {
    for (const LocalSeat seat : all_seats)
        if (!finished_ && !seating_.is_robot(seat) && seating_.silence(seat, now) >= longest_silence)
            remove(seat, now);
    if (!clock_)
        return;

    const LocalSeat seat = hand_.turn().seat;
    if (now - clock_->started >= longest_turn) {
        remove(seating_.is_robot(seat) ? seating_.bot_master() : seat, now);
    } else if (seating_.is_robot(seat) && now - clock_->last_call >= robot_overdue) {
        // The master has missed the turn: its first pulse was lost, or it was busy when the robot sat down.
        // Only a replacement makes it ask whose turn it is, so it hears of this robot once more.
        events_.tell_only(seating_.bot_master(), replacement_event(seat));
        clock_->last_call = now;
    }
}

void Table::remove(LocalSeat seat, Time now) {
    record_abandon(db_, seating_.player(seat).user_id, now);
    if (seating_.people() == 1) {
        seating_.remove(seat, std::nullopt);
        finished_ = true;
        settle(now);
        return;
    }

    const bool was_master = seat == seating_.bot_master();
    seating_.remove(seat, free_robot(db_, [this](int id) { return seating_.seat_of(id).has_value(); }));
    for (const LocalSeat robot : all_seats)
        if (robot == seat || (was_master && seating_.is_robot(robot)))
            answers_[robot].forget_numbers();
    events_.tell_all(replacement_event(seat));
    card_since_replacement_ = false;
    // A turn that has changed hands starts afresh.
    if (seat == hand_.turn().seat || (was_master && seating_.is_robot(hand_.turn().seat)))
        clock_.reset();
    settle(now);
}

QString Table::replacement_event(LocalSeat seat) const {
    const PlayerClass& robot = seating_.player(seat);
    Payload event;
    event.add("pos", seat_number(seat)).add("bot_id", robot.user_id);
    event.add("dn", robot.display_name).add("aid", robot.avatar_id);
    return section("replace", event.add("bm", seat_number(seating_.bot_master())).text());
}

} // namespace meldhaven::service
