/*
 * Checks the rules of a hand in the order they apply: dealing, legal cards and trick winners,
 * surrender and scoring, and the end of the game. Each test calls plain functions on small literal
 * positions, so no state passes from one to the next. Ranks run ace, ten, king, queen, jack, nine,
 * which decides many of the expected results.
 */
#include "foundation/card_text.h"
#include "rules/deal.h"
#include "rules/scoring.h"
#include "rules/tricks.h"

#include <gmock/gmock.h>

namespace meldhaven {
namespace {

using enum LocalSeat;
using enum Suit;
using testing::ElementsAre;

TEST(Deal, PacketsLeaveTheEndOfTheDeckStartingAfterTheDealer) {
    // Packets of three go round from the seat after the dealer, so the partner gets 47 to 45 and,
    // twelve cards later, 35 to 33.
    EXPECT_THAT(ids_of(deal_hands(deck(false), opponent1, false)[partner]),
                ElementsAre(47, 46, 45, 35, 34, 33, 23, 22, 21, 11, 10, 9));
    // The user comes first here and takes 79 to 75 in a packet of five, leaving 74 as opponent1's
    // first card.
    EXPECT_EQ(deal_hands(deck(true), opponent2, true)[opponent1].front().id, 74);
}

TEST(Tricks, LegalCardsWithSpadesAsTrump) {
    using enum ThrowHigher;
    // A player must follow suit, and must trump when unable to. With the setting on, a follower
    // must also beat the best card of the led suit if possible, even after a trump: on TH AS only
    // AH is legal. Trumping in carries no such duty, so 9S is legal on KS. With when_trump_led the
    // duty holds only for a trump lead.
    const struct {
        const char* trick;
        const char* hand;
        ThrowHigher setting;
        const char* legal;
    } cases[] = {
        {"", "AH 9S", on, "AH 9S"},
        {"TH", "KH 9S AH", off, "KH AH"},
        {"TH AS", "KH TH AH", on, "AH"},
        {"JH TH", "KH 9H AS", on, "KH 9H"},
        {"TH KS", "9S AS AD", on, "9S AS"},
        {"TH", "AD 9C", on, "AD 9C"},
        {"TH", "KH AH", when_trump_led, "KH AH"},
        {"JS KS", "QS TS AH", when_trump_led, "TS"},
        {"JS KS", "QS TS AH", off, "QS TS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_of(legal_tricks(cards(c.hand), cards(c.trick, 100), Spades, c.setting)), c.legal)
            << c.hand << " to " << c.trick;
}

TEST(Tricks, TheHighestTrumpOrLedCardWinsAndTheFirstOfTwoCopies) {
    // The seat passed to who_won_trick is the one that played last, so here the partner led. In
    // the third trick AC is neither trump nor of the led suit and loses to TH.
    const std::pair<const char*, LocalSeat> cases[] = {{"AH AH TH KH", partner},
                                                       {"AH 9S 9S AD", opponent2},
                                                       {"9H AC TH JH", user},
                                                       {"AH 9S AH JS", opponent1}};
    for (const auto& [trick, winner] : cases)
        EXPECT_EQ(who_won_trick(cards(trick), opponent1, Spades), winner) << trick;
}

TEST(Tricks, ALeaderClaimsWithTrumpsAndAcesWhenNobodyElseHasTrump) {
    const auto claims = [](const char* leader, const char* its_partner) {
        return can_take_the_rest(user, {{cards(leader), cards("9H 9H"), cards(its_partner), cards("AD AD")}},
                                 Spades);
    };
    EXPECT_TRUE(claims("9S AH", "KC KC"));
    EXPECT_FALSE(claims("AS AH", "KC 9S"));
    // TH is neither a trump nor an ace, so it spoils the claim although no other hand has trump.
    EXPECT_FALSE(claims("AS TH", "KC KC"));
    EXPECT_FALSE(claims("AS", "KC"));
}

TEST(Scoring, BiddersGiveUpAnImpossibleBidOrAMissingMarriage) {
    using enum SurrenderReason;
    const Cards king = cards("KS"), queen = cards("QS"), both = cards("KS QS");
    const GameRules marriage{.trump_marriage = true};
    // A single deck has 25 trick points, so 25 of meld makes 50 the highest bid within reach.
    EXPECT_EQ(surrender_reason(50, 25, king, queen, Spades, {}), std::nullopt);
    // The marriage is missing too, but the impossible bid is reported first.
    EXPECT_EQ(surrender_reason(51, 25, king, queen, Spades, marriage), cant_make_bid);
    // The king and queen must lie in one hand; split between the partners they don't count.
    EXPECT_EQ(surrender_reason(50, 25, king, queen, Spades, marriage), no_trump_marriage);
    EXPECT_EQ(surrender_reason(50, 25, king, both, Spades, marriage), std::nullopt);
    // The double deck has 50 trick points, which puts 75 just within reach.
    EXPECT_EQ(surrender_reason(75, 25, king, queen, Spades, {.double_deck = true}), std::nullopt);
}

TEST(Scoring, AMadeBidScoresWhatWasTakenAndAFailedOneCostsTheBid) {
    using enum HandOutcome;
    // Points are meld, then tricks. Exactly 30 makes the bid. Defenders without a trick point lose
    // their meld, except after a surrender, where they keep the 6. A meld of 100 still fails when
    // the bidders take too few trick points.
    const struct {
        bool surrendered;
        TeamPoints bidders, defenders;
        HandScore score;
    } cases[] = {
        {false, {20, 24}, {6, 1}, {bid_made, 44, 7}},
        {false, {5, 25}, {6, 0}, {bid_made, 30, 0}},
        {false, {10, 19}, {6, 6}, {bid_not_made, -30, 12}},
        {false, {100, 0}, {6, 25}, {short_of_minimum, -30, 31}},
        {true, {2, 0}, {6, 0}, {surrendered, -30, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score_hand(30, c.surrendered, c.bidders, c.defenders, {}), c.score) << c.bidders.meld;
}

TEST(GameEnd, BidToWinNeedsABidFromTheTeamAtTheTarget) {
    const GameRules bid_to_win{.bidtowinOn = true};
    const PerSeat<bool> partner_bid{{false, false, true, false}};
    EXPECT_FALSE(Game_Over({{149, 149}}, partner_bid, {}));
    EXPECT_TRUE(Game_Over({{0, 150}}, partner_bid, {}));
    // The opponents have the 150 points, but the only bid came from the partner, so the game goes
    // on.
    EXPECT_FALSE(Game_Over({{0, 150}}, partner_bid, bid_to_win));
    EXPECT_TRUE(Game_Over({{150, 0}}, partner_bid, bid_to_win));
    EXPECT_FALSE(Game_Over({{150, 150}}, {}, bid_to_win));
}

TEST(GameEnd, BiddersAtTheTargetWinUnlessTheHigherScoreDecides) {
    const GameRules higher{.which_winner = WhichWinner::higher_score};
    // The bidding team wins on reaching 150, even with fewer points than the other side.
    EXPECT_EQ(game_winner({{150, 160}}, partner, {}), Team::user);
    EXPECT_EQ(game_winner({{149, 160}}, partner, {}), Team::opponents);
    EXPECT_EQ(game_winner({{160, 150}}, opponent1, higher), Team::user);
    EXPECT_EQ(game_winner({{150, 150}}, partner, higher), Team::opponents);
}

TEST(GameEnd, EveryOnlineClientGivesATieToTheSameSeats) {
    for (const ServerSeat mine : all_server_seats) {
        // Each client calls its own side Team::user, so a fixed winner of ties would let both
        // sides win on their own screens.
        const Team winner = game_winner({{150, 150}}, user, {.which_winner = WhichWinner::higher_score},
                                        online_tie_winner(mine));
        EXPECT_EQ(winner == Team::user, mine == ServerSeat::second || mine == ServerSeat::fourth);
    }
}

} // namespace
} // namespace meldhaven
