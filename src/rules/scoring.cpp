/*
 * Decides whether the bidding team gives up its hand, turns a hand's points into changes of the
 * game score, and settles the end of the game. The reason to surrender depends on the bid, the
 * melds and the rules, while scoring takes the surrender as a plain flag. Ask for a winner only
 * once the game is over, because the answer names a team in any case.
 */
#include "rules/scoring.h"

#include "foundation/meld_tally.h"
#include "rules/tricks.h"

#include <algorithm>

namespace meldhaven {
namespace {

HandOutcome outcome_of(int current_bid, bool surrendered, TeamPoints bidders, const GameRules& rules) {
    if (surrendered)
        return HandOutcome::surrendered;
    // The minimum is checked before the bid: with a bid of 20, a meld of 25 and no trick points, a
    // minimum of 1 still costs the team 20.
    if (bidders.tricks < rules.min_trick_points)
        return HandOutcome::short_of_minimum;
    return bidders.total() < current_bid ? HandOutcome::bid_not_made : HandOutcome::bid_made;
}

} // namespace

bool cant_make_bid(int current_bid, int bidders_meld, bool double_deck) {
    // A single deck has 25 trick points, so a bid of 40 stands with a meld of 15 and falls with
    // 14.
    return current_bid > bidders_meld + trick_points_in_hand(double_deck);
}

bool missing_marraige(const Cards& bidder_hand, const Cards& partner_hand, Trump trump,
                      const GameRules& rules) {
    return rules.trump_marriage && !MeldTallyClass::has_suit_marraige(bidder_hand, trump) &&
           !MeldTallyClass::has_suit_marraige(partner_hand, trump);
}

std::optional<SurrenderReason> surrender_reason(int current_bid, int bidders_meld, const Cards& bidder_hand,
                                                const Cards& partner_hand, Trump trump,
                                                const GameRules& rules) {
    if (cant_make_bid(current_bid, bidders_meld, rules.double_deck))
        return SurrenderReason::cant_make_bid;
    if (missing_marraige(bidder_hand, partner_hand, trump, rules))
        return SurrenderReason::no_trump_marriage;
    return std::nullopt;
}

HandScore score_hand(int current_bid, bool surrendered, TeamPoints bidders, TeamPoints defenders,
                     const GameRules& rules) {
    const HandOutcome outcome = outcome_of(current_bid, surrendered, bidders, rules);
    // After a surrender the defenders keep their points without having to reach the minimum.
    const bool defenders_score = surrendered || defenders.tricks >= rules.min_trick_points;
    return {.outcome = outcome,
            .bidders = outcome == HandOutcome::bid_made ? bidders.total() : -current_bid,
            .defenders = defenders_score ? defenders.total() : 0};
}

bool Game_Over(const PerTeam<int>& scores, const PerSeat<bool>& placed_bid, const GameRules& rules) {
    // A bid by either seat of a team satisfies `bidtowinOn`.
    return std::ranges::any_of(all_seats, [&](LocalSeat seat) {
        return scores[team_of(seat)] >= rules.points_to_win && (placed_bid[seat] || !rules.bidtowinOn);
    });
}

bool bidders_win_outright(const PerTeam<int>& scores, std::optional<LocalSeat> high_bidder,
                          const GameRules& rules) {
    return rules.which_winner == WhichWinner::bidding_team && high_bidder &&
           scores[team_of(*high_bidder)] >= rules.points_to_win;
}

Team game_winner(const PerTeam<int>& scores, std::optional<LocalSeat> high_bidder, const GameRules& rules,
                 Team tie_winner) {
    // Bidders short of the target get no preference, so the scores decide even under
    // `bidding_team`.
    if (bidders_win_outright(scores, high_bidder, rules))
        return team_of(*high_bidder);
    const Team rival = other_team(tie_winner);
    return scores[rival] > scores[tie_winner] ? rival : tie_winner;
}

} // namespace meldhaven
