/*
 * Checks the how-to-play screen in a test app built anew for each test, with that screen opened in
 * the fixture's constructor. The tests cover the choice of view by window shape, the printed meld
 * values against the game's own tally, and the ways out of the screen.
 */
#include "foundation/card_text.h"
#include "foundation/meld_tally.h"
#include "platform/scene/scene_object.h"
#include "support/blank_scenes.h"
#include "support/testing.h"

#include <QJSValue>

namespace meldhaven {
namespace {

struct HowToPlayTest : testing::Test {
    HowToPlayTest() { app.open("HowToPlay"); }

    World world;
    TestApp app{world, scenes_with_blank({"Menu"})};
};

TEST_F(HowToPlayTest, TheViewFollowsTheWindowsShape) {
    // One pixel narrower than tall is still portrait, while an exact square counts as landscape.
    app.resize({959, 960});
    EXPECT_TRUE(app.shown("PortraitView"));
    EXPECT_FALSE(app.shown("LandscapeView"));
    app.resize(square_window);
    EXPECT_FALSE(app.shown("PortraitView"));
    EXPECT_TRUE(app.shown("LandscapeView"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), testing::IsEmpty());
}

TEST_F(HowToPlayTest, TheMeldValuesAreThoseTheGameCounts) {
    const QList<SceneObject*> melds = app.objects("Meld");
    ASSERT_FALSE(melds.isEmpty());
    for (const SceneObject* meld : melds) {
        std::string hand;
        // The hand grows by one more copy of the meld's cards per entry, so the second value is
        // compared with the tally for the meld held twice.
        for (const QVariant& points : meld->property("points").value<QJSValue>().toVariant().toList()) {
            hand += meld->property("cards").toString().toStdString() + ' ';
            EXPECT_EQ(MeldTallyClass::actual_melds(cards(hand), Suit::Hearts, true).points, points) << hand;
        }
        // Fails on a meld without point values, whose inner loop would otherwise check nothing.
        EXPECT_FALSE(hand.empty());
    }
}

TEST_F(HowToPlayTest, LeadsToTheMeldPointsAndBackAndHomeByMouse) {
    app.tap("ScoringButton");
    EXPECT_EQ(app.scene(), "Scoring");
    app.tap("ContinueButton");
    EXPECT_EQ(app.scene(), "HowToPlay");
    app.tap("DoneButton");
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(HowToPlayTest, BackKeyLeavesUnlessTheMenuIsOpen) {
    app.tap("MenuButton");
    // The back key neither leaves nor closes TopMenu here; the menu needs its own control first.
    app.back();
    EXPECT_EQ(app.scene(), "HowToPlay");
    EXPECT_TRUE(app.shown("TopMenu"));
    app.tap("hide_menu");
    app.back();
    EXPECT_EQ(app.scene(), "Menu");
}

} // namespace
} // namespace meldhaven
