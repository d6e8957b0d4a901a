/*
 * Drives the screen where the rules of a custom table are chosen, and checks what it shows against
 * what it stores. Opening the screen fills in missing rules, taps change them, and the way out
 * decides whether an earlier game is forgotten.
 */
#include "support/blank_scenes.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

// The blank scenes give the buttons somewhere to lead. The world comes first because the app is
// built on it.
struct CustomTableTest : testing::Test {
    World world;
    TestApp app{world, scenes_with_blank({"Menu", "SelectTable", "PregameWaitingRoom"})};
};

TEST_F(CustomTableTest, MissingRulesGetTheirFirstRunValues) {
    app.open("CustomTable");
    EXPECT_EQ(app.saved.size(), 12);
    EXPECT_EQ(app.text("PointsSelection"), "150");

    // One rule is changed and two are removed, so reopening has to fill the gaps without touching
    // the 300.
    app.prefs.set_int("PointsToWin", 300);
    app.prefs.remove("minBid");
    app.prefs.remove("soundOn");
    app.open("CustomTable");
    EXPECT_EQ(app.text("PointsSelection"), "300");
    EXPECT_EQ(app.text("MinBidSelection"), "20");
    EXPECT_EQ(app.saved["minBid"], 20);
    // The removed sound setting must have come back as on, or this tap would be silent.
    app.tap("FWD_Min_Bid");
    EXPECT_THAT(app.audio.played, testing::ElementsAre(Sound::ButtonSound));
}

TEST_F(CustomTableTest, EditsTheStoredRules) {
    app.prefs.set_string("current_game", "a game");
    app.open("CustomTable");
    for (const char* control : {"Change_Deck", "FWD_Points_To_Win", "Switch_Winner"}) {
        app.tap(control);
    }
    EXPECT_EQ(app.saved["PointsToWin"], 1000);
    EXPECT_FALSE(app.saved.contains("current_game"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), testing::IsEmpty());
}

TEST_F(CustomTableTest, OnlyContinueForgetsTheStoredGame) {
    app.prefs.set_int("game_id", 9);
    app.prefs.set_string("game_code", "ABCDE");
    app.open("CustomTable");
    app.back();
    EXPECT_EQ(app.scene(), "SelectTable");

    for (const auto& [control, scene] : {std::pair{"Select_Table", "SelectTable"},
                                         {"MenuButton", "Menu"},
                                         {"Continue_Click", "PregameWaitingRoom"}}) {
        // Checked at the start of each pass, this shows that the exit before it kept the game.
        // Continue_Click has to stay last, since it removes both keys.
        EXPECT_TRUE(app.prefs.has("game_id") && app.prefs.has("game_code"));
        app.open("CustomTable");
        app.tap(control);
        EXPECT_EQ(app.scene(), scene);
    }
    EXPECT_FALSE(app.prefs.has("game_id") || app.prefs.has("game_code"));
}

} // namespace
} // namespace meldhaven
