/*
 * Takes a trick from the tap on a card to the points for it. play_into_trick moves a card from the
 * hand of the seat on turn to trickcards. Once the trick is full, announce_trick_winner takes the
 * turn as the seat that played last, so the turn must not move on before it. tally_trick_points
 * and collect_trick still need trickcards, which the caller clears afterwards. A claim goes
 * another way and takes the cards left in the hands at once.
 */
#include "table/steps/trick_steps.h"

#include "foundation/card_list.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr std::array discard_sounds{Sound::DiscardSound, Sound::Discard2Sound, Sound::Discard3Sound,
                                    Sound::Discard4Sound};
// Twelve quarters of a second, so a claim stays in view for three seconds unless a tap ends it.
constexpr int quarters_to_see_claim = 12;

QString takes(const TableState& state, LocalSeat seat, const QString& what) {
    return state.get_player_name(seat) + (seat == LocalSeat::user ? u" take "_s : u" takes "_s) + what;
}

// The routine holds its own copy of the cards, as it needs them again after the flight, when the
// caller's list may have changed.
Routine carry_off(TableView& view, Cards cards, LocalSeat winner) {
    view.play(Sound::TakeTrickSound);
    for (const CardValue card : cards) {
        view.cards.move_to_winner(winner, card);
    }
    co_await view.cards.wait_for_motions(view.state.delay);
    view.cards.hide(cards);
}

} // namespace

bool is_playable(const TableView& view, CardValue card) {
    // The last test rejects cards that disable_illegal_cards has turned off for the current trick.
    return view.state.canDiscard && contains(view.state.hands[LocalSeat::user], card) &&
           view.cards[card].isenabled();
}

void prompt_for_card(TableView& view) {
    view.set_user_directions(u"Click on card to play"_s);
    view.cards.disable_illegal_cards();
}

Routine tidy_hand_after_play(TableView& view) {
    co_await wait(0.5s);
    view.cards.reenable_cards();
    view.size_objects();
}

Routine play_into_trick(TableView& view, CardValue card) {
    TableState& state = view.state;
    // Closed before the first wait, so a second tap while the card is flying finds is_playable
    // false.
    state.canDiscard = false;
    // Cards and throwers grow together, so equal positions belong to one play. The limit also
    // keeps the sound index between 0 and 3: the second card makes the size 2 and plays
    // Discard2Sound.
    if (state.trickcards.size() < seat_count) {
        state.trickcards.push_back(card);
        state.trickthrowers.push_back(state.turn);
    }
    view.play(discard_sounds[state.trickcards.size() - 1]);
    std::erase(state.hands[state.turn], card);
    view.cards.move_to_trick(state.turn, card);
    co_await view.cards.wait_for_motions(0.05s);
    co_await wait((state.online() ? 24 : 20) * state.delay + 0.05s);
}

LocalSeat announce_trick_winner(TableView& view) {
    const TableState& state = view.state;
    const LocalSeat winner = who_won_trick(state.trickcards, state.turn, state.trump);
    view.set_user_directions(takes(state, winner, u"the trick"_s));
    view.game_log.log_info(winner, state.get_log_name(winner) + u" took the trick."_s, state.trickcards);
    return winner;
}

int tally_trick_points(TableState& state, LocalSeat winner) {
    // After a full trick the four hands are equally long, so the user's empty hand is enough to
    // tell that this was the last one.
    const int points =
        trick_points(state.trickcards, state.hands[LocalSeat::user].empty(), state.rules.double_deck);
    state.team_trick_points[team_of(winner)] += points;
    return points;
}

Routine collect_trick(TableView& view, LocalSeat winner) {
    return carry_off(view, view.state.trickcards, winner);
}

Task<int> claim_the_rest(TableView& view, LocalSeat player_turn) {
    TableState& state = view.state;
    view.directions.move_directions_up();
    view.set_user_directions(takes(state, player_turn, u"the rest"_s));
    view.game_log.log_info(player_turn, state.get_log_name(player_turn) + u" took the rest..."_s);
    for (const CardValue card : state.held_cards()) {
        view.cards[card].SetFaceUp();
    }

    view.directions.SubDirections.set_text(u"(tap screen to continue)"_s);
    co_await view.wait_for_tap(quarters_to_see_claim);
    view.directions.SubDirections.set_text({});
    co_await wait(0.25s);

    // The hands are emptied only after this flight and the count below, since held_cards and
    // claimed_points both read them.
    co_await carry_off(view, state.held_cards(), player_turn);
    const int points = claimed_points(state.hands, state.rules.double_deck);
    state.hands.fill({});
    state.team_trick_points[team_of(player_turn)] += points;
    view.directions.move_directions_down();
    co_return points;
}

Routine show_claimed_points(TableView& view) {
    view.update_trick_points();
    view.size_objects();
    co_await wait(0.5s);
}

} // namespace meldhaven
