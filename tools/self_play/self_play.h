// Four computer seats play a whole hand with no screen, for the tests of the rules and for the benchmark.
#pragma once

#include "foundation/meld_tally.h"
#include "rules/auction.h"
#include "rules/characters.h"
#include "rules/scoring.h"
#include "rules/tricks.h"

namespace meldhaven {

class Random;

struct SelfPlaySetup {
    GameRules rules;
    LocalSeat dealer = LocalSeat::user;
    /// The offline characters in the four seats; without them the online robots play.
    std::optional<PerSeat<Traits>> traits;
    Hands dealt;
};

/// Everything that happened in a hand.
struct PlayedHand {
    AuctionState auction;
    Suit trump = Suit::Spades;
    Cards given;
    Cards returned;
    /// The hands after the exchange.
    Hands hands;
    PerSeat<PlayerMeldClass> melds;
    /// The cards of all tricks in the order played. A surrender leaves none, and a claim cuts them short.
    Cards played;
    PerTeam<TeamPoints> points;
    HandScore score;
};

/// A random dealer and deal, with random characters or with the online robots.
SelfPlaySetup random_setup(const GameRules& rules, bool online, Random& random);
PlayedHand play_hand(const SelfPlaySetup& setup);

} // namespace meldhaven
