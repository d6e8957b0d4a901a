/*
 * Runs the auction turn by turn and leads from the last bid to the card exchange. next_bid opens a
 * turn, and place_bid or pass closes it and stops the dial. end_bidding then opens the turn for
 * naming trump, and Set_Trump hands over to the exchange.
 */
#include "online/hand/bidding.h"

#include "online/online_game.h"
#include "table/steps/auction_steps.h"

namespace meldhaven::online {

void Bidding::next_bid() {
    const LocalSeat seat = state_.turn;
    note(u"next_bid turn: %1 passed: %2...\n"_s.arg(QString::number(seat_number(seat)),
                                                    flag_text(state_.passed[LocalSeat::user])));
    state_.open_turn();
    game_.clock.Count_Down_Bid_Dial();
    if (seat != LocalSeat::user) {
        view_.hide_bid_widget();
    }
    // A seat that has passed gets no prompt, although its turn has been opened and the dial
    // started.
    if (state_.passed[seat]) {
        return;
    }
    view_.directions.userDirections.set_text(state_.get_turn_name(seat) + u" Bid..."_s);
    view_.highlight_player_turn();
    if (seat == LocalSeat::user) {
        game_.user.show_bid_widget();
    } else if (state_.plays_for_robot(seat)) {
        game_.robots.bid(seat);
    }
}

void Bidding::place_bid(LocalSeat seat, int bid) {
    state_.close_turn();
    state_.record_bid(seat, bid);
    game_.clock.stop_dial();
    click();
    announce_bid(view_, seat, bid);
}

void Bidding::pass(LocalSeat seat) {
    state_.close_turn();
    state_.passed[seat] = true;
    game_.clock.stop_dial();
    announce_pass(view_, seat);
}

Routine Bidding::end_bidding(LocalSeat winner) {
    // The winner is recorded before the announcement, which is given only the view.
    state_.high_bidder = winner;
    announce_bid_winner(view_);
    co_await wait(2s);

    state_.open_turn();
    game_.clock.Count_Down_Trump_Dial();
    if (winner == LocalSeat::user) {
        game_.user.show_trump_widget();
        co_return;
    }
    view_.set_user_directions(state_.get_player_name(winner) + u" is choosing trump..."_s);
    if (state_.plays_for_robot(winner)) {
        game_.robots.name_trump(winner);
    }
}

void Bidding::Set_Trump(Suit suit) {
    announce_trump(view_, suit);
    // The bidder's partner gives cards first.
    game_.exchange.open_pass(partner_of(state_.bidder()));
}

} // namespace meldhaven::online
