/*
 * Opens the offline table repeatedly and checks what each opening produces: rules and card delay
 * taken from stored preferences, and the dealer named on screen. The first test clears, writes and
 * saves preferences before it opens the table, so the scene starts from exactly one case's values.
 * The second gathers the dealer text over many openings and compares the whole set.
 */
#include "offline/table_fixture.h"

namespace meldhaven {
namespace {

using TableStart = OfflineTableTest;

TEST_F(TableStart, TakesItsRulesAndPaceFromThePreferencesWithTheirFallbacks) {
    using Stored = std::vector<std::pair<const char*, int>>;
    struct Case {
        Stored stored;
        GameRules rules;
        double delay;
    };
    // Missing and out-of-range values can fall back differently: no minBid gives 0, but -5 gives
    // 20. A stored 2 turns TrumpMarriage on, yet leaves doubleDeck and BidToWinOn at the GameRules
    // defaults. A higher card_speed means a shorter delay: 0 gives 0.0338125 s, 60 gives 0.0150625
    // s and 100 gives 0.005 s.
    const Case cases[] = {
        // Nothing stored: not the first-run values, and the card speed is written.
        {{}, {.points_to_win = 100, .min_bid = 0, .bid_increment = 1, .min_trick_points = 0}, 0.0150625},
        {{{"PointsToWin", 0},
          {"minBid", -5},
          {"bidIncrement", 1},
          {"minTrickPoints", -1},
          {"MustThrowHigher", -2},
          {"WhichWinner", -1},
          {"doubleDeck", 2},
          {"BidToWinOn", 2},
          {"TrumpMarriage", 2},
          {"card_speed", 100}},
         {.points_to_win = 100,
          .min_bid = 20,
          .bid_increment = 1,
          .min_trick_points = 1,
          .trump_marriage = true},
         0.005},
        {{{"PointsToWin", 500},
          {"minBid", 35},
          {"bidIncrement", 5},
          {"minTrickPoints", 2},
          {"MustThrowHigher", 1},
          {"WhichWinner", 1},
          {"doubleDeck", 1},
          {"BidToWinOn", 1},
          {"card_speed", 0}},
         {.double_deck = true,
          .points_to_win = 500,
          .min_bid = 35,
          .bid_increment = 5,
          .min_trick_points = 2,
          .must_throw_higher = throw_higher_from_number(1),
          .which_winner = which_winner_from_number(1),
          .bidtowinOn = true},
         0.0338125},
    };
    for (const Case& test : cases) {
        // Every key used by a case is removed first, or a value from the case before, including
        // the card_speed written on opening, would leak into this one.
        for (const char* key : {"PointsToWin", "minBid", "bidIncrement", "minTrickPoints", "MustThrowHigher",
                                "WhichWinner", "doubleDeck", "BidToWinOn", "TrumpMarriage", "card_speed"}) {
            app.prefs.remove(key);
        }
        for (const auto& [key, value] : test.stored) {
            app.prefs.set_int(key, value);
        }
        app.prefs.save();
        app.open("Table");
        SCOPED_TRACE(test.delay);
        EXPECT_EQ(table().rules, test.rules);
        EXPECT_NEAR(Seconds(table().delay).count(), test.delay, 1e-9);
        // The keys are const char*, so the search goes through string_view to compare characters
        // instead of pointers.
        const auto speed =
            std::ranges::find(test.stored, std::string_view("card_speed"),
                              [](const auto& stored) { return std::string_view(stored.first); });
        EXPECT_EQ(app.saved.value("card_speed"), speed == test.stored.end() ? 60 : speed->second);
    }
}

TEST_F(TableStart, TheRightOpponentNeverDealsANewGame) {
    std::set<QString> dealers;
    for (int game = 0; game < 60; ++game) {
        app.open("Table");
        dealers.insert(app.text("userDirections"));
    }
    // The set is sorted, hence the alphabetical order here. With three equally likely dealers, 60
    // openings would miss one less than once in ten billion runs.
    EXPECT_THAT(dealers, testing::ElementsAre("Quenby's Deal", "Wrenna's Deal", "Your Deal"));
}

} // namespace
} // namespace meldhaven
