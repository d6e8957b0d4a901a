// How a computer seat bids. The online robots bid the same way, with every trait 0.
#pragma once

#include "rules/auction.h"
#include "rules/characters.h"
#include "rules/tricks.h"

namespace meldhaven {

struct BidLimits {
    /// The bid that the seat opens with; 0 when its hand is not worth the minimum bid.
    int minbid = 0;
    /// The seat raises while the standing bid is below this.
    int maxbid = 0;

    bool operator==(const BidLimits&) const = default;
};

/// The points that a seat adds to its ceiling for its aggression.
int get_agressivness(LocalSeat seat, int agression, bool double_deck);

/// The limits for the hands just dealt. The user's seat gets limits too, by the partner's habits, so that
/// the computer can play against itself.
PerSeat<BidLimits> set_computer_bids(const Hands& hands, const GameRules& rules,
                                     const PerSeat<Traits>& traits = {});

/// Whether the seat passes to leave the bid to its partner, once the other team is out.
bool yield_to_partner(LocalSeat seat, const AuctionState& auction, BidLimits limits, const GameRules& rules,
                      Traits traits = {});

/// The amount that the seat bids on its turn; empty when it passes.
std::optional<int> computer_bid(LocalSeat seat, const AuctionState& auction, BidLimits limits,
                                const GameRules& rules, Traits traits = {});

} // namespace meldhaven
