/*
 * Tells the auction's events on a TableView, through the game log, the seats' marks and the
 * directions. The two functions for the outcome, announce_bid_winner and announce_trump, also
 * change the TableState, and both throw if there is no high bidder yet.
 */
#include "table/steps/auction_steps.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

void announce_bid(TableView& view, LocalSeat seat, int amount) {
    view.game_log.log_info(seat, u"%1 bid %2."_s.arg(view.state.get_log_name(seat), QString::number(amount)));
    view.update_bid(seat, amount);
}

void announce_pass(TableView& view, LocalSeat seat) {
    view.play(Sound::TapSound);
    view.game_log.log_info(seat, view.state.get_log_name(seat) + u" passed."_s);
    view.update_passed(seat);
}

void announce_bid_winner(TableView& view) {
    TableState& state = view.state;
    const LocalSeat winner = state.bidder();
    // Raised before the mark is drawn, so the mark and the later scoring use the same amount: with
    // a minimum of 50 and a bid of 45, both take 50.
    state.current_bid = std::max(state.current_bid, state.rules.min_bid);
    view.set_user_directions(winner == LocalSeat::user ? u"You win the bidding..."_s
                                                       : state.names[winner] + u" wins the bidding..."_s);
    view.update_bid(winner, state.current_bid);
    state.turn = winner;
    view.highlight_player_turn();
    view.game_log.log_info(winner, state.get_log_name(winner) + u" won the bidding."_s);
}

void announce_trump(TableView& view, Suit trump) {
    TableState& state = view.state;
    const LocalSeat winner = state.bidder();
    // Trump has to be set before size_objects, which sorts the hands by it.
    state.trump = trump;
    view.seats.set_trump_icon();
    view.size_objects();
    view.game_log.log_info(winner,
                           u"%1 set trump to %2."_s.arg(state.get_log_name(winner), suit_name(trump)));
    for (const LocalSeat seat : all_seats) {
        if (seat != winner) {
            view.seats.show_name(seat);
        }
    }
}

} // namespace meldhaven
