/*
 * Runs the bidding as a loop of short routines: next_bid picks the seat, and either a computer's
 * choice or the user's button starts place_bid or pass, which comes back to next_bid. The user's
 * turn starts no routine, so the auction rests until a button is pressed. The loop ends in pass,
 * which hands over to end_bidding and then to the next stage.
 */
#include "offline/game/auction.h"

#include "table/steps/auction_steps.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

Auction::Auction(Scene& scene, OfflineTable table, std::function<void()> then)
    : StageOfHand(scene, table, std::move(then)) {
    bind("Bid_Button", [this] { Bid_Button(); });
    bind("Player_Pass", [this] { Player_Pass(); });
}

void Auction::begin() {
    // The computers' limits are worked out once from the dealt hands and hold for the whole
    // auction.
    limits_ = set_computer_bids(state_.hands, state_.rules, state_.traits);
    // The cast replaces just the auction's part of the state and keeps the rest.
    static_cast<AuctionState&>(state_) = open_auction(state_.rules);
    next_bid();
}

void Auction::next_bid() {
    const LocalSeat seat = state_.turn = next_bidder(state_.turn, state_.passed);
    view_.set_user_directions(state_.get_turn_name(seat) + u" Bid..."_s);
    view_.highlight_player_turn();
    if (seat == LocalSeat::user) {
        view_.show_bid_widget();
        return;
    }
    // No amount means that the computer passes.
    const auto amount = computer_bid(seat, state_, limits_[seat], state_.rules, state_.traits[seat]);
    start(amount ? place_bid(seat, *amount) : pass(seat));
}

void Auction::Bid_Button() {
    view_.hide_bid_widget();
    click();
    start(place_bid(LocalSeat::user, view_.bid_panel.bid()));
}

void Auction::Player_Pass() {
    click();
    view_.hide_bid_widget();
    start(pass(LocalSeat::user));
}

Routine Auction::place_bid(LocalSeat seat, int amount) {
    state_.record_bid(seat, amount);
    if (seat != LocalSeat::user) {
        // With a delay of 0.05 s this comes to 1.4 s; the user's own bid is announced at once.
        co_await wait(0.2s + 24 * state_.delay);
        click();
    }
    announce_bid(view_, seat, amount);
    co_await wait(0.25s);
    next_bid();
}

Routine Auction::pass(LocalSeat seat) {
    state_.passed[seat] = true;
    if (seat != LocalSeat::user) {
        co_await wait(0.25s + 24 * state_.delay);
    }
    announce_pass(view_, seat);
    co_await wait(0.5s);
    // Checked here and not after a bid, since only a pass can leave a single seat in the auction.
    if (const auto winner = auction_winner(state_.passed)) {
        state_.high_bidder = winner;
        co_await end_bidding();
    } else {
        next_bid();
    }
}

Routine Auction::end_bidding() {
    announce_bid_winner(view_);
    // Saving comes first, because it moves the previous record to where offer_undo looks for it.
    keeper_.save_game(Phase::auction_won);
    keeper_.offer_undo();
    co_await wait(2s);
    then_();
}

} // namespace meldhaven
