/*
 * Plays an offline hand from the melds to its last card. `next_trick_turn` is the hub: it looks at
 * the cards on the table and starts a claim, the end of the trick, or the next seat's play, and
 * each thrown card leads back to it. A finished trick makes its winner the next `trick_starter`.
 * Surrender, a claim and the last trick all leave through `then_`.
 */
#include "offline/game/trick_play.h"

#include "rules/computer_play.h"
#include "table/steps/meld_steps.h"
#include "table/steps/trick_steps.h"

namespace meldhaven {

Routine TrickPlay::tally_melds() {
    keeper_.save_game(Phase::melds);
    state_.melds.fill({});
    // The bidder's meld is counted first. The bidder also leads the first trick, unless the side
    // surrenders.
    state_.turn = state_.bidder();
    for (int shown = 0; shown < seat_count; ++shown) {
        count_meld(state_, state_.turn);
        view_.set_user_directions({});
        co_await display_meld_cards(view_, state_.turn);
    }
    view_.scoreboard.show_melds();

    if (const auto reason = state_.reason_to_surrender()) {
        co_await surrender(view_, *reason);
        then_();
    } else {
        state_.trick_starter = state_.bidder();
        next_trick();
    }
}

void TrickPlay::next_trick() {
    // The trick is cleared before saving because `SavedGame` has no place for cards on the table.
    state_.clear_trick();
    keeper_.save_game(Phase::tricks);
    keeper_.offer_undo();
    next_trick_turn();
}

void TrickPlay::next_trick_turn() {
    Q_ASSERT(state_.every_card_in_one_place());
    const LocalSeat leader = state_.trick_starter.value();
    // A claim is considered only before a card is led, so a trick under way is always played out.
    if (state_.trickcards.empty() && can_take_the_rest(leader, state_.hands, state_.trump)) {
        start(take_the_rest(leader));
        return;
    }
    if (state_.trickcards.size() == seat_count) {
        start(end_trick());
        return;
    }
    // With an empty table the leader plays; otherwise the turn passes on from the seat that played
    // last.
    state_.turn = state_.trickcards.empty() ? leader : next_turn(state_.turn);
    view_.highlight_player_turn();
    if (state_.turn == LocalSeat::user) {
        player_trick();
    } else {
        computer_trick();
    }
}

void TrickPlay::player_trick() {
    state_.canDiscard = true;
    // The last card leaves no choice, so it is thrown without waiting for a click.
    if (const Cards& hand = state_.hands[LocalSeat::user]; hand.size() == 1) {
        start(player_throw_trick(hand.front()));
    } else {
        prompt_for_card(view_);
    }
}

Routine TrickPlay::player_throw_trick(CardValue card) {
    start(ThrowTrick(card));
    co_await tidy_hand_after_play(view_);
}

void TrickPlay::computer_trick() {
    const LocalSeat seat = state_.turn;
    view_.set_user_directions({});
    start(ThrowTrick(computer_choose_trick(state_.hands[seat], state_.hands[partner_of(seat)],
                                           state_.traits[seat].skill, state_.cardsinplay, state_.trickcards,
                                           state_.trump, state_.rules.must_throw_higher)));
}

Routine TrickPlay::ThrowTrick(CardValue card) {
    // The card leaves `cardsinplay` before the turn moves on, so the next computer seat does not
    // count it as still to come.
    std::erase(state_.cardsinplay, card);
    co_await play_into_trick(view_, card);
    next_trick_turn();
}

Routine TrickPlay::end_trick() {
    co_await wait(0.25s);
    const LocalSeat winner = announce_trick_winner(view_);
    co_await wait(0.2s + 16 * state_.delay);
    co_await take_trick(winner);
}

Routine TrickPlay::take_trick(LocalSeat winner) {
    co_await collect_trick(view_, winner);
    co_await wait(0.3s);
    tally_trick_points(state_, winner);
    view_.update_trick_points();
    state_.clear_trick();
    co_await wait(0.25s);
    // Each seat has played one card to the trick, so the user's empty hand stands for all four.
    if (state_.hands[LocalSeat::user].empty()) {
        then_();
    } else {
        state_.trick_starter = winner;
        next_trick();
    }
}

Routine TrickPlay::take_the_rest(LocalSeat player_turn) {
    co_await claim_the_rest(view_, player_turn);
    state_.cardsinplay.clear();
    co_await show_claimed_points(view_);
    then_();
}

} // namespace meldhaven
