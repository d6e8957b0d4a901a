/*
 * Takes the hand from the named trump through two passes of cards. Set_Trump leads to next_pass,
 * which picks the giver and starts pass_cards, and that comes back to next_pass once before it
 * calls the next stage. The counter card_passes is what tells the two passes apart. When the user
 * has to choose trump or cards, nothing runs until their click arrives.
 */
#include "offline/game/exchange.h"

#include "rules/computer_exchange.h"
#include "rules/computer_trump.h"
#include "table/steps/auction_steps.h"
#include "table/steps/exchange_steps.h"

namespace meldhaven {

Exchange::Exchange(Scene& scene, OfflineTable table, std::function<void()> then)
    : StageOfHand(scene, table, std::move(then)) {
    bind("Set_Trump", [this](const QString& suit) { Set_Trump(suit_from_name(suit).value()); });
    bind("pass_cards_click", [this] { pass_cards_click(); });
}

void Exchange::begin() {
    // The same object can serve hand after hand, so the count must start again or the first giver
    // would be wrong.
    card_passes = 0;
    if (state_.bidder() == LocalSeat::user) {
        view_.show_trump_widget();
    } else {
        Set_Trump(choose_trump(state_.hands[state_.bidder()]));
    }
}

void Exchange::Set_Trump(Suit thetrump) {
    announce_trump(view_, thetrump);
    if (state_.bidder() == LocalSeat::user) {
        view_.hide_trump_widget();
        click();
    }
    next_pass();
}

void Exchange::next_pass() {
    // If the user won the bid, their partner gives first, at count 0, and the user gives back at
    // count 1.
    const LocalSeat giver = card_passes == 0 ? partner_of(state_.bidder()) : state_.bidder();
    if (giver == LocalSeat::user) {
        player_pass();
        return;
    }
    state_.turn = giver;
    view_.highlight_player_turn();
    start(pass_cards(giver, choose_cards(giver)));
}

Cards Exchange::choose_cards(LocalSeat giver) const {
    const Cards& hand = state_.hands[giver];
    const Cards& partners_hand = state_.hands[partner_of(giver)];
    // The bidder gives only in the second pass, so the giver alone tells which choice is needed.
    return giver == state_.bidder()
               ? computer_choose_cards_to_pass_back(hand, partners_hand, state_.trump)
               : computer_choose_cards_to_pass(hand, partners_hand, state_.traits[giver].skill, state_.trump);
}

void Exchange::player_pass() {
    open_selection(view_);
}

void Exchange::pass_cards_click() {
    // Ignores a click that comes when no selection is open.
    if (state_.canSelect) {
        click();
        view_.PassCardsButton.hide();
        start(pass_cards(LocalSeat::user, state_.selected_cards));
    }
}

Routine Exchange::pass_cards(LocalSeat giver, Cards cards) {
    // The partner's cards go to the user, who is shown them before they are taken. The other
    // givers all pass to a computer seat.
    if (giver == LocalSeat::partner) {
        co_await pass_cards_to_player(cards);
    } else {
        co_await pass_cards_to_computer(view_, cards, giver);
    }
    Q_ASSERT(state_.every_card_in_one_place());
    if (++card_passes == 2) {
        then_();
    } else {
        next_pass();
    }
}

Routine Exchange::pass_cards_to_player(Cards cards2pass) {
    co_await show_passed_cards(view_, cards2pass);
    // Offered between showing and taking, so the player can still go back after seeing the cards.
    keeper_.offer_undo();
    co_await take_passed_cards(view_);
}

} // namespace meldhaven
