/*
 * Handles the user's choice of cards to pass and the animated passes between partners. Picked
 * cards stay in the hand and are merely listed in selected_cards; a pass then moves them one by
 * one, with hand_over updating the hands while the view moves the card objects. For a pass to the
 * user, show_passed_cards must be followed by take_passed_cards, which seats the cards, brings the
 * directions back down and clears the selection.
 */
#include "table/steps/exchange_steps.h"

#include "foundation/card_list.h"
#include "rules/computer_exchange.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Counted in quarters of a second, so the pause lasts two seconds unless a tap ends it.
constexpr int quarters_to_see_passed_cards = 8;

// Taking the card by value matters: callers pass front() or back() of selected_cards, and the
// erase would change or end the element that a reference pointed at.
void put_back(TableView& view, CardValue card) {
    std::erase(view.state.selected_cards, card);
    if (Card& object = view.cards[card]; object.highlighted()) {
        object.returnHand();
        object.unHighlight();
    }
}

void log_pass(TableView& view, LocalSeat from) {
    const TableState& state = view.state;
    view.game_log.log_info(from, u"%1 passed cards to %2."_s.arg(state.get_log_name(from),
                                                                 state.get_log_name(partner_of(from))));
}

void hand_over(TableView& view, CardValue card, LocalSeat from) {
    TableState& state = view.state;
    view.play(Sound::PassSound);
    // Online a resync may have handed the card over already.
    for (const LocalSeat seat : {from, partner_of(from)}) {
        // Erased from the receiver's hand as well, so the push below cannot leave the card there
        // twice.
        std::erase(state.hands[seat], card);
    }
    state.hands[partner_of(from)].push_back(card);
}

} // namespace

void open_selection(TableView& view) {
    view.state.canSelect = true;
    view.state.turn = LocalSeat::user;
    view.highlight_player_turn();
    view.set_user_directions(u"Select 4 cards to pass"_s);
}

void selectDeselect(TableView& view, CardValue card) {
    Cards& selected = view.state.selected_cards;
    if (!contains(view.state.hands[LocalSeat::user], card)) {
        return;
    }
    view.click();
    if (contains(selected, card)) {
        put_back(view, card);
    } else {
        // With cards 1, 2, 3, 4 picked, a tap on 5 puts back 1 and leaves 2, 3, 4, 5, so the list
        // never outgrows a pass.
        if (selected.size() >= cards_per_pass) {
            put_back(view, selected.front());
        }
        selected.push_back(card);
        view.cards[card].RaiseUp();
        view.cards[card].Highlight();
    }
    const bool complete = selected.size() == cards_per_pass;
    view.PassCardsButton.set_shown(complete);
    view.set_user_directions(complete ? u"Click on pass cards"_s : u"Select 4 cards to discard"_s);
}

void clear_selection(TableView& view) {
    // The loop ends because put_back takes the card off the list, whether or not its object is
    // still highlighted.
    while (!view.state.selected_cards.empty()) {
        put_back(view, view.state.selected_cards.back());
    }
    view.PassCardsButton.hide();
}

// The cards are a parameter by value, so the routine keeps its own list across the waits even if
// the caller's list changes or is cleared.
Routine pass_cards_to_computer(TableView& view, Cards cards, LocalSeat pass_from) {
    TableState& state = view.state;
    const LocalSeat pass_to = partner_of(pass_from);
    state.canSelect = false;
    view.set_user_directions(pass_from == LocalSeat::user
                                 ? u"Passing cards to "_s + state.names[pass_to]
                                 : u"%1 passes cards to %2"_s.arg(state.get_player_name(pass_from),
                                                                  state.get_player_name(pass_to)));
    log_pass(view, pass_from);
    // At the default delay of 0.015 s this is 0.21 s online and 0.24 s offline.
    co_await wait((state.online() ? 14 : 16) * state.delay);

    for (const CardValue card : cards) {
        view.cards[card].unHighlight();
        view.cards[card].SetFaceDown();
        view.cards.move_to_hand(pass_to, card);
        hand_over(view, card, pass_from);
        co_await view.cards.wait_for_motions(2 * state.delay);
    }
    state.selected_cards.clear();
    co_await wait(12 * state.delay);
    view.size_objects();
    co_await wait(12 * state.delay);
}

Routine show_passed_cards(TableView& view, Cards cards2pass) {
    TableState& state = view.state;
    view.directions.move_directions_up();
    view.set_user_directions(state.names[LocalSeat::partner] + u" passes cards to you"_s);
    log_pass(view, LocalSeat::partner);
    state.canSelect = false;
    co_await wait(0.25s);

    int seq = 0;
    for (const CardValue card : cards2pass) {
        co_await wait(0.1s);
        // The places in the pass area are numbered from 1, as the increment comes before the use.
        view.cards.move_to_pass_area(++seq, card);
        hand_over(view, card, LocalSeat::partner);
        co_await view.cards.wait_for_motions(0.25s);
        co_await wait(0.2s);
    }
    co_await wait(12 * state.delay);
}

Routine take_passed_cards(TableView& view) {
    co_await view.wait_for_tap(quarters_to_see_passed_cards);
    view.cards.seat_hands();
    view.directions.move_directions_down();
    view.play(Sound::TakeTrickSound);
    view.size_objects();
    view.state.selected_cards.clear();
    co_await wait(2 * view.state.delay);
}

} // namespace meldhaven
