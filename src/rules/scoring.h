// Giving up a hand, scoring it, and the end of the game.
#pragma once

#include "foundation/card.h"
#include "foundation/seats.h"
#include "rules/game_rules.h"

namespace meldhaven {

/// Whether even every trick point would leave the bidding team short.
bool cant_make_bid(int current_bid, int bidders_meld, bool double_deck);
/// Whether the rules ask for a trump marriage that neither hand of the bidding team holds by itself.
bool missing_marraige(const Cards& bidder_hand, const Cards& partner_hand, Trump trump,
                      const GameRules& rules);

enum class SurrenderReason { cant_make_bid = 1, no_trump_marriage };

/// Why the bidding team gives up after the melds; empty when the hand is played.
std::optional<SurrenderReason> surrender_reason(int current_bid, int bidders_meld, const Cards& bidder_hand,
                                                const Cards& partner_hand, Trump trump,
                                                const GameRules& rules);

/// What one team has gathered in a hand.
struct TeamPoints {
    int meld = 0;
    int tricks = 0;

    int total() const { return meld + tricks; }
    bool operator==(const TeamPoints&) const = default;
};

enum class HandOutcome { surrendered, short_of_minimum, bid_not_made, bid_made };

/// The outcome for the bidding team, and the change to each team's game score.
struct HandScore {
    HandOutcome outcome = HandOutcome::bid_made;
    int bidders = 0;
    int defenders = 0;

    bool operator==(const HandScore&) const = default;
};

HandScore score_hand(int current_bid, bool surrendered, TeamPoints bidders, TeamPoints defenders,
                     const GameRules& rules);

/// Asked after each hand is scored. `placed_bid` says who bid in that hand; winning the auction because
/// the others passed is no bid.
bool Game_Over(const PerTeam<int>& scores, const PerSeat<bool>& placed_bid, const GameRules& rules);

/// Whether a game that is over goes to the bidding team, whatever the other team's score.
bool bidders_win_outright(const PerTeam<int>& scores, std::optional<LocalSeat> high_bidder,
                          const GameRules& rules);

/// The winner of a game that is over. `tie_winner` takes it when the higher score decides and there is none.
Team game_winner(const PerTeam<int>& scores, std::optional<LocalSeat> high_bidder, const GameRules& rules,
                 Team tie_winner = Team::opponents);

/// Online, a tie goes to the second and fourth server seats, so that every client names the same winners.
constexpr Team online_tie_winner(ServerSeat my_position) {
    return team_of(to_local(ServerSeat::second, my_position));
}

} // namespace meldhaven
