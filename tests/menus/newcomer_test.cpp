// A first visit, from an empty preference store to the first deal, through the real screens by taps alone.
#include "support/testing.h"

namespace meldhaven {
namespace {

using Newcomer = AppTest;

TEST_F(Newcomer, ReadsTheRulesGivesANameAndSitsDown) {
    // Taps a control and expects a scene. A failed ASSERT_EQ ends just this lambda, so the test
    // itself goes on.
    const auto go = [this](const QString& control, const QString& scene) {
        app.tap(control);
        ASSERT_EQ(app.scene(), scene) << control.toStdString();
    };
    app.resize(narrow_window);
    app.open("Menu");
    EXPECT_FALSE(app.shown("resume"));

    go("HowtoPlay", "HowToPlay");
    go("ScoringButton", "Scoring");
    go("ContinueButton", "HowToPlay");
    go("DoneButton", "Menu");

    app.tap("newgame");
    // With no name stored, the first offline game passes through Profile, whose UpdateButton leads
    // on to Partner.
    go("PlayComputerButton", "Profile");
    app.type("PlayerName", "Nora");
    go("UpdateButton", "Partner");
    EXPECT_EQ(app.text("PlayerName"), "Nora");
    go("Quenby", "Opponents");
    app.tap("Ravik");
    app.tap("Daxon");
    go("ContinueButton", "Table");

    EXPECT_THAT(app.texts("PlayerName"), testing::UnorderedElementsAre("Nora", "Quenby", "Ravik", "Daxon"));
    // Lets the table run for a while to show that an offline game sends no request.
    app.wait(20s);
    EXPECT_THAT(app.network.sent, testing::IsEmpty());

    app.open("Menu");
    // The game left at the table must have been saved by now, and the name is not asked for again.
    EXPECT_TRUE(app.shown("resume"));
    app.tap("newgame");
    go("PlayComputerButton", "Partner");
}

} // namespace
} // namespace meldhaven
