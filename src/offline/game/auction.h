// The offline auction: turns go round until three seats have passed.
#pragma once

#include "offline/game/stage_of_hand.h"
#include "rules/computer_bidding.h"

namespace meldhaven {

class Auction : public StageOfHand {
public:
    Auction(Scene& scene, OfflineTable table, std::function<void()> then);

    /// The seat after the one on turn bids first.
    void begin();

private:
    void next_bid();
    void Bid_Button();
    void Player_Pass();
    Routine place_bid(LocalSeat seat, int amount);
    Routine pass(LocalSeat seat);
    Routine end_bidding();

    PerSeat<BidLimits> limits_;
};

} // namespace meldhaven
