/*
 * Checks how hands of cards are scored, both as exact melds and as estimates made before the trump
 * is known. Hands are written as short text and turned into cards, and the results come back as
 * points, rows of a breakdown or card ids. The exact melds are checked through a helper that also
 * compares the sum of the rows with the total, so the two calculations have to agree for each hand
 * that passes through it.
 */
#include "foundation/card_text.h"
#include "foundation/meld_estimates.h"
#include "foundation/meld_tally.h"

#include <gmock/gmock.h>

namespace meldhaven {
namespace {

using enum Suit;
using namespace MeldTallyClass;
using testing::ElementsAre;

// The result ends in a space, so more cards can be appended directly. The count must not be
// negative, or the recursion would miss its end at 0.
std::string times(int copies, const std::string& text) {
    return copies == 0 ? "" : text + " " + times(copies - 1, text);
}

/// Each row as "label points/number of cards".
std::string breakdown(const std::string& hand, Trump trump, bool double_deck) {
    // The rows are worked out from the cards that the melds used, not from the whole hand.
    const PlayerMeldClass melds = actual_melds(cards(hand), trump, double_deck);
    std::string text;
    int sum = 0;
    for (const MeldBreakdownClass& row : Meld_Breakdown(melds.meldcards, trump, double_deck)) {
        text += (text.empty() ? "" : ", ") + row.meld_type_display.toStdString() + " " +
                std::to_string(row.points) + "/" + std::to_string(row.meldcards.size());
        sum += row.points;
    }
    EXPECT_EQ(sum, melds.points) << hand;
    return text;
}

TEST(Melds, EachLevelShutsOutTheLowerOnes) {
    const std::pair<std::string, std::array<const char*, 4>> families[] = {
        {"AS AH AD AC",
         {"Aces Around 10/4", "Aces Abound 100/8", "Tripple Aces Around 150/12",
          "Quadruple Aces Around 200/16"}},
        {"KS KH KD KC",
         {"Kings Around 8/4", "Kings Abound 80/8", "Tripple Kings Around 120/12",
          "Quadruple Kings Around 160/16"}},
        {"QS QH QD QC",
         {"Queens Around 6/4", "Queens Abound 60/8", "Tripple Queens Around 90/12",
          "Quadruple Queens Around 120/16"}},
        {"JS JH JD JC",
         {"Jacks Around 4/4", "Jacks Abound 40/8", "Tripple Jacks Around 60/12",
          "Quadruple Jacks Around 80/16"}},
        {"QS JD",
         {"Pinochle 4/2", "Double Pinochles 30/4", "Tripple Pinochles 60/6", "Quadruple Pinochles 90/8"}},
        {"AH TH KH QH JH", {"Run 15/5", "Double Run 150/10", "Tripple Run 225/15", "Quadruple Run 300/20"}},
    };
    // Exactly one row is expected at each level: three sets of aces give 150/12 and no further row
    // for the double or single set.
    for (const auto& [meld, rows] : families)
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(breakdown(times(level, meld), Hearts, true), rows[level - 1]);
    // Without the double deck the third set adds nothing, so the result stays at the double's 100
    // points and 8 cards.
    EXPECT_EQ(breakdown(times(3, "AS AH AD AC"), Hearts, false), "Aces Abound 100/8");
}

TEST(Melds, MarriagesCountBesideAndBeyondRuns) {
    const std::string run = "AH TH KH QH JH ";
    // Marriages add up across suits: three in diamonds and one in clubs make 8 points from 8
    // cards. A king beside a run earns nothing until a queen joins it, and then the pair counts as
    // an extra marriage.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"KH KH QH 9H 9H 9S", "Trump Nines 2/2, Trump Marraiges 4/2"},
        {times(3, "KD QD") + "KC QC QC", "Marraiges 8/8"},
        {run + "KH", "Run 15/5"},
        {run + "KH QH", "Run 15/5, Extra Trump Marraiges 4/2"},
        {times(2, run + "KH QH"), "Double Run 150/14, Extra Trump Marraiges 8/0"},
        {times(3, run) + "AH", "Double Run 150/16, Extra Trump Marraiges 4/0"},
        {"JD QS KS KH KD KC", "Marraiges 2/2, Kings Around 8/4, Pinochle 4/2"},
    };
    for (const auto& [hand, rows] : cases)
        EXPECT_EQ(breakdown(hand, Hearts, true), rows);
    // With no trump the same run is worth only its marriage, and the nine is worth nothing.
    EXPECT_EQ(breakdown(run + "9H", std::nullopt, false), "Marraiges 2/2");
}

TEST(Melds, ListTheFirstCopiesOnceEach) {
    const PlayerMeldClass melds = actual_melds(cards("JD QS KH KH QS KS KD KC 9C"), Hearts, false);
    // Ids follow the order of the hand, starting at 0. The queen of spades, id 1, serves both the
    // marriage and the pinochle but is listed once. The second copies, 3 and 4, and the nine, 8,
    // are left out.
    EXPECT_THAT(ids_of(melds.meldcards), ElementsAre(1, 5, 2, 6, 7, 0));
}

TEST(MeldEstimates, OwnMeldIsCountedWithoutTrump) {
    // No trump is passed, yet a run counts in full in its own suit: 15 points, where the exact
    // melds without a trump find only a marriage.
    const std::pair<std::string, int> cases[] = {
        {times(2, "KH QH"), 4}, {times(3, "KH QH"), 2},  {times(2, "AS AH AD AC"), 10},
        {"AH TH KH QH JH", 15}, {times(2, "QS JD"), 30}, {times(3, "QS JD"), 60},
    };
    for (const auto& [hand, points] : cases)
        EXPECT_EQ(preliminary_meld_points(cards(hand), true), points) << hand;
}

TEST(MeldEstimates, OnlyAnExpertKnowsWhatThePartnerHolds) {
    // Rows with the same cards differ in risk or skill, which isolates the effect of each. With QS
    // JD JD facing QS, skill 3 expects 15 points at risk 2 and 30 at risk 3, while skill 2 expects
    // none.
    const struct {
        const char* hand;
        const char* partner;
        int risk, skill, points;
    } cases[] = {
        {"AH TH KH QH", "JH", 1, 3, 15},     {"AH TH KH QH", "JS", 3, 3, 0},
        {"TH KH QH JH", "AH", 3, 3, 0},      {"AS AH AD", "AC", 1, 3, 10},
        {"QS JD JD", "QS", 2, 3, 15},        {"QS JD JD", "QS", 3, 3, 30},
        {"QS JD JD", "QS", 3, 2, 0},         {"AH TH KH QH", "JH", 1, 2, 0},
        {"AH TH KH QH", "", 2, 2, 8},        {"AH TH KH QH AS AD", "", 2, 1, 15},
        {"AH TH KH QH AS AD", "", 3, 1, 10}, {"AH TH KH QH KS KD", "", 2, 1, 13},
        {"AS AH AD AC", "", 3, 1, 0},        {"AS AH AD", "AC", 0, 0, 0},
    };
    // The partner's ids start at 100, so they cannot collide with those of the hand.
    for (const auto& c : cases)
        EXPECT_EQ(partners_predicted_meld_points(cards(c.hand), cards(c.partner, 100), c.risk, c.skill),
                  c.points)
            << c.hand << ", risk " << c.risk << ", skill " << c.skill;
}

} // namespace
} // namespace meldhaven
