// The state of an auction, whose turn comes next, and when it is over.
#pragma once

#include "foundation/seats.h"
#include "rules/game_rules.h"

namespace meldhaven {

struct AuctionState {
    int current_bid = 0;
    std::optional<LocalSeat> high_bidder;
    PerSeat<bool> passed;
    PerSeat<bool> placed_bid;

    void record_bid(LocalSeat seat, int amount);
    bool operator==(const AuctionState&) const = default;
};

/// The standing bid starts one step below the minimum, so that the first raise is the minimum bid.
AuctionState open_auction(const GameRules& rules);
/// The next seat after `turn` that has not passed.
LocalSeat next_bidder(LocalSeat turn, const PerSeat<bool>& passed);
/// The one seat left once three have passed, whether or not it ever bid.
std::optional<LocalSeat> auction_winner(const PerSeat<bool>& passed);

} // namespace meldhaven
