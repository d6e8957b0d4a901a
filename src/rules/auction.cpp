/*
 * Records bids and walks the table in seat order, skipping seats that have passed, to find the
 * next bidder or the winner.
 */
#include "rules/auction.h"

#include <algorithm>

namespace meldhaven {

void AuctionState::record_bid(LocalSeat seat, int amount) {
    current_bid = amount;
    high_bidder = seat;
    placed_bid[seat] = true;
}

AuctionState open_auction(const GameRules& rules) {
    return {.current_bid = rules.min_bid - rules.bid_increment};
}

LocalSeat next_bidder(LocalSeat turn, const PerSeat<bool>& passed) {
    LocalSeat seat = next_seat(turn);
    // Stops after one full round, so `turn` itself comes back when all the others have passed.
    while (seat != turn && passed[seat])
        seat = next_seat(seat);
    return seat;
}

std::optional<LocalSeat> auction_winner(const PerSeat<bool>& passed) {
    if (std::ranges::count(passed, false) != 1)
        return std::nullopt;
    // With a single seat left, the walk ends on it from any start, the user's own seat included.
    return next_bidder(LocalSeat::user, passed);
}

} // namespace meldhaven
