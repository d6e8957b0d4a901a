/*
 * Plays a hand trick by trick as a chain of routines over the shared table state. next_trick()
 * resets the flags, next_trick_turn() opens one seat's turn, and ThrowTrick() lays that seat's
 * card and either opens the next turn or ends the trick. After a full trick, take_trick() hands
 * over to the trick barrier while the user still has cards, and to the end of the hand otherwise.
 * A leader who can claim everything left skips the rest of the chain through take_the_rest().
 */
#include "online/hand/trick_play.h"

#include "online/online_game.h"
#include "table/steps/trick_steps.h"

namespace meldhaven::online {

// i_went has to be cleared before the first turn opens, because player_trick() returns at once
// while it is set.
void TrickPlay::next_trick() {
    state_.taking_trick = state_.trick_ended = state_.i_went = false;
    state_.trick_starter = state_.turn;
    state_.clear_trick();
    next_trick_turn();
}

void TrickPlay::next_trick_turn() {
    note(u"starting next_trick_turn (%1)...\n"_s.arg(seat_number(state_.turn)));
    // An empty table means a lead, so a claim of the rest is tested between tricks and not in the
    // middle of one.
    if (state_.trickcards.empty()) {
        const LocalSeat leader = state_.trick_starter.value();
        if (can_take_the_rest(leader, state_.hands, state_.trump)) {
            start(take_the_rest(leader));
            return;
        }
        state_.turn = leader;
        // Only the client that sends the lead holds it until every client has reached the trick.
        if (leader == LocalSeat::user || state_.plays_for_robot(leader)) {
            game_.barriers.Wait_Hold_First_Trick();
        } else {
            state_.release_first_trick = true;
        }
    }
    const LocalSeat seat = state_.turn;
    state_.open_turn();
    view_.highlight_player_turn();
    game_.clock.Count_Down_Trick_Dial();
    if (seat == LocalSeat::user) {
        game_.user.player_trick();
    } else {
        await_card_of(seat);
    }
}

void TrickPlay::await_card_of(LocalSeat seat) {
    view_.set_user_directions(state_.get_turn_name(seat) + u" turn..."_s);
    if (state_.plays_for_robot(seat)) {
        game_.robots.play_card(seat);
    }
}

Routine TrickPlay::ThrowTrick(CardValue card) {
    state_.close_turn();
    // The card is not on the table yet, so seat_count - 1 cards lying there mean that this one
    // completes the trick.
    state_.taking_trick = state_.trickcards.size() == seat_count - 1;
    state_.played_cards.push_back(card);
    game_.clock.stop_dial();
    co_await play_into_trick(view_, card);

    if (state_.trickcards.size() < seat_count) {
        state_.turn = next_turn(state_.turn);
        next_trick_turn();
    } else {
        co_await end_trick();
    }
}

Routine TrickPlay::end_trick() {
    if (state_.trick_ended) {
        log(u"___________________--------------TRICK ALREAY ENDED------------------------------------"_s);
        co_return;
    }
    // No client takes a trick before the service has that client's card of it.
    while (!state_.trick_sent) {
        co_await wait(0.25s);
    }
    state_.trick_ended = true;
    state_.taking_trick = false;
    game_.parity.check_parity();
    co_await wait(0.25s);

    const LocalSeat winner = announce_trick_winner(view_);
    state_.trickpoints = tally_trick_points(state_, winner);
    co_await wait(0.25s + 16 * state_.delay);
    co_await take_trick(winner);
}

Routine TrickPlay::take_trick(LocalSeat winner) {
    co_await collect_trick(view_, winner);
    view_.update_trick_points();
    state_.clear_trick();
    // The user's hand stands for all of them: once it is empty after a full trick, no further
    // trick can follow.
    if (!state_.hands[LocalSeat::user].empty()) {
        co_await game_.barriers.Wait_For_Trick();
    } else {
        co_await wait(0.25s);
        co_await game_.hands.end_hand();
    }
}

Routine TrickPlay::take_the_rest(LocalSeat player_turn) {
    // The points must be stored before the report is built, since Send_End_Trick() reads them from
    // the state.
    state_.trickpoints = co_await claim_the_rest(view_, player_turn);
    Send_End_Trick(EarlyEnd::take_rest);
    co_await show_claimed_points(view_);
    co_await game_.hands.end_hand();
}

void TrickPlay::Send_End_Trick(EarlyEnd end) {
    Errand errand = carrying(game_.requests.from_user()
                                 .add("trickpoints", state_.trickpoints)
                                 .add("surrender", end == EarlyEnd::surrender)
                                 .add("takerest", end == EarlyEnd::take_rest));
    // Evaluated against the table as it is at the time of the call: the report is wanted with no
    // card down or with exactly one missing from the trick.
    errand.wanted = [this] {
        return state_.trickcards.empty() || state_.trickcards.size() == seat_count - 1;
    };
    game_.requests.report(request::end_trick, errand);
}

} // namespace meldhaven::online
