/*
 * Holds this client at a barrier until the service counts all four as ready. A barrier starts
 * ask_until, which launches a check at each polling interval; the check sends its request through
 * ask and, on success, ends the loop and lets play go on. The bid and trick checks also compare
 * parities and request a sync if they differ. Two shared flags keep order: wait_running admits one
 * loop, check_ready_running one request at a time.
 */
#include "online/sync/barriers.h"

#include "online/online_game.h"

namespace meldhaven::online {
namespace {

constexpr QStringView waiting_text = u"Waiting for other players...";
/// Before a trick, a mismatch is mostly a client whose newest parity is still on its way.
constexpr int mismatches_borne = 6;

bool all_ready(const Reply& reply) {
    return reply.error() == 0 && reply.number("players_ready") == seat_count;
}

bool parities_match(const Reply& reply) {
    return reply.number("parity_matches") == seat_count;
}

} // namespace

// players_ready_bid must be false on entry. It is not cleared here, and if it were still set the
// loop would end without a check and next_bid would not be called.
void Barriers::Wait_For_Bid() {
    Send_Deal_Finish();
    Send_Bid_Ready();
    view_.set_user_directions(waiting_text.toString());
    start(ask_until(state_.players_ready_bid, &Barriers::Check_Ready_Bid));
}

void Barriers::Wait_For_Next_Hand() {
    Send_Hand_Finish();
    Send_Hand_Ready();
    view_.set_user_directions(waiting_text.toString());
    // Left over from the previous hand, a true value would end the loop before its first check.
    state_.players_ready_hand = false;
    start(ask_until(state_.players_ready_hand, &Barriers::Check_Ready_Hand));
}

Routine Barriers::Wait_For_Trick() {
    // The report runs alongside; the pause gives it a head start on the first check.
    start(Send_Trick_Ready(++state_.trick_ready_seq));
    co_await wait(0.25s);
    note(u"Wait_For_Trick() \n"_s);
    state_.players_ready_trick = false;
    view_.set_user_directions(waiting_text.toString());
    // A call made while a loop runs is turned away by ask_until, so it must not grant that loop a
    // fresh count of mismatches.
    if (!state_.wait_running) {
        parity_checks = 0;
    }
    start(ask_until(state_.players_ready_trick, &Barriers::Check_Ready_Trick));
}

void Barriers::Wait_Hold_First_Trick() {
    state_.release_first_trick = false;
    start(
        ask_until(state_.release_first_trick, &Barriers::Check_Release_First_Trick, state_.polling_interval));
}

// The flag is true unless a hold is on, so a card outside a hold goes out without delay.
Routine Barriers::wait_for_release() const {
    return wait_while([this] { return !state_.release_first_trick; }, 0.1s);
}

// The loop reads `passed` through the reference each time round, so it has to be a field that
// outlives the routine, as those in state_ do.
Routine Barriers::ask_until(const bool& passed, Check check, Seconds first_wait) {
    if (std::exchange(state_.wait_running, true)) {
        co_return;
    }
    if (first_wait > 0s) {
        co_await wait(first_wait);
    }
    // The check that passes clears `wait_running`, since the next phase may need a loop of its own at once.
    // The hold asks whatever the parity is doing, since it compares none.
    const bool is_hold = check == &Barriers::Check_Release_First_Trick;
    // Checks are started, not awaited, so the loop keeps its beat. If a request takes two and a
    // half intervals, the next two rounds skip and the third asks again.
    while (!passed && !state_.game_over) {
        if (!state_.check_ready_running && (is_hold || !state_.updating_parity)) {
            start((this->*check)());
        } else if (is_hold) {
            log(u"Check ready already running"_s);
        }
        co_await wait(state_.polling_interval);
    }
}

// check_ready_running also holds the event poll while the request is out. No reply, a seat not
// ready and a game that ended meanwhile all give an empty result, so callers simply leave it to
// the next round.
Task<std::optional<Reply>> Barriers::ask(const RequestRule& rule, Errand errand) {
    state_.check_ready_running = true;
    const std::optional<Reply> reply = co_await game_.requests.send(rule, std::move(errand));
    state_.check_ready_running = false;
    co_return reply && !state_.game_over && all_ready(*reply) ? reply : std::nullopt;
}

// `passed` is set last: if the reply names no seat, seat_in throws and the barrier stays closed.
// Callers run this before starting the next phase, which may open a barrier itself.
void Barriers::pass(bool& passed, const Reply& reply) {
    state_.turn_id = reply.number("turn_id");
    state_.turn = seat_in(reply.text, "turn");
    state_.wait_running = false;
    passed = true;
}

Errand Barriers::parity_check() const {
    return carrying(Payload().add("g", state_.game_id).add("p", state_.my_parity));
}

// On a mismatch the loop stays alive, but updating_parity keeps it from asking until the reload is
// finished.
Routine Barriers::Check_Ready_Bid() {
    const std::optional<Reply> ready = co_await ask(request::check_bid, parity_check());
    if (ready && parities_match(*ready)) {
        pass(state_.players_ready_bid, *ready);
        game_.bidding.next_bid();
    } else if (ready) {
        start(game_.parity.Request_Sync());
    }
}

// The parity is sent, but a mismatch is not looked at here, so it does not delay the next hand.
Routine Barriers::Check_Ready_Hand() {
    if (const std::optional<Reply> ready = co_await ask(request::check_hand, parity_check())) {
        pass(state_.players_ready_hand, *ready);
        game_.hands.next_hand();
    }
}

Routine Barriers::Check_Ready_Trick() {
    // A retry keeps its number but sends the parity as it stands then.
    const Errand errand{.payload = [this, sequence = ++state_.check_trick_seq] {
        return game_.requests.briefly_from_user().add("p", state_.my_parity).add("s", sequence);
    }};
    const std::optional<Reply> ready = co_await ask(request::check_trick, errand);
    // Only replies with everybody ready count. Six mismatches are let pass and the seventh
    // requests a sync; the count is not cleared by that, so an eighth at the same barrier requests
    // another.
    if (ready && parities_match(*ready)) {
        pass(state_.players_ready_trick, *ready);
        note(u"Check_Ready_Trick passed turn_id: %1turn: %2 \n"_s.arg(state_.turn_id)
                 .arg(seat_number(state_.turn)));
        game_.tricks.next_trick();
    } else if (ready && ++parity_checks > mismatches_borne) {
        start(game_.parity.Request_Sync());
    }
}

// Does without pass(), since the hold falls within a turn that is already known and must leave
// turn and turn_id alone.
Routine Barriers::Check_Release_First_Trick() {
    const Payload payload = game_.requests.briefly_from_user().add("t", state_.turn_id);
    if (co_await ask(request::check_trick_start, carrying(payload))) {
        state_.wait_running = false;
        state_.release_first_trick = true;
    }
}

void Barriers::Send_Deal_Finish() const {
    game_.requests.report(request::deal_finish, carrying(game_.requests.from_user()));
}

void Barriers::Send_Bid_Ready() const {
    game_.requests.report(request::bid_ready, carrying(game_.requests.from_user()));
}

void Barriers::Send_Hand_Finish() const {
    game_.requests.report(request::hand_finish, carrying(game_.requests.scores()));
}

void Barriers::Send_Hand_Ready() const {
    game_.requests.report(request::hand_ready, carrying(game_.requests.from_user()));
}

// The number comes in as a copy, so retries keep it even if the counter moves on. The first note
// is written whenever the payload is built, the second only after a reply.
Routine Barriers::Send_Trick_Ready(int sequence) {
    const Errand errand{.payload = [this, sequence] {
        note(u"Starting Send_Trick_Ready \n"_s);
        return game_.requests.from_user().add("s", sequence);
    }};
    if (co_await game_.requests.send(request::trick_ready, errand)) {
        note(u"Sent Send_Trick_Ready \n"_s);
    }
}

} // namespace meldhaven::online
