// The ready-made remarks that a player is offered after a hand.
#pragma once

#include "rules/scoring.h"

namespace meldhaven::online {

using Phrases = std::array<QStringView, 4>;

/// The one phrase that is longer than a chat text may be.
inline constexpr QStringView overlong_phrase = u"Broken but still fabulous";

struct FinishedHand {
    GameRules rules;
    LocalSeat high_bidder = LocalSeat::user;
    int bid = 0;
    Trump trump;
    PerTeam<TeamPoints> points;
    bool surrendered = false;
    /// With this hand counted.
    PerTeam<int> scores;
    bool ends_game = false;
};

Phrases chat_suggestions(const FinishedHand& hand);

} // namespace meldhaven::online
