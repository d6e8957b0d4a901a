/*
 * Tests the options screen, which shows the stored rules and looks and saves each change at once.
 * The tests tap a control, then compare the saved preferences with the labels, pictures and sounds
 * that go with it. Some reopen the screen to see that it rebuilds itself from the store. The deck
 * choice matters most, since it decides which values the steppers offer and resets several rules.
 */
#include "platform/scene/widget.h"
#include "support/testing.h"
#include "ui/rule_settings.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct OptionsTest : AppTest {
    // Stores the rules before a test opens the screen, so the tests start from a single deck and
    // 150 points to win.
    OptionsTest() { set_defaults(app.prefs); }
};

TEST_F(OptionsTest, OpeningShowsTheStoredValuesAndWritesOnlyAMissingSpeed) {
    for (const char* key : {"MustThrowHigher", "WhichWinner", "BidToWinOn"}) {
        app.prefs.set_int(key, 1);
    }
    app.prefs.remove("minBid");
    app.prefs.remove("card_speed");
    app.open("Options");

    // A missing minimum bid reads as 0 and stays missing, whereas a missing card_speed is filled
    // in with 60, shown on the slider as 0.6.
    EXPECT_EQ(app.text("MinBidSelection"), "0");
    EXPECT_EQ(app.text("ThrowHigherSelection"), "ON");
    EXPECT_EQ(app.text("WinnerMultipleSelection"), "HIGH SCORE");
    EXPECT_EQ(app.object("MustBidSwitch").property("value"), true);
    EXPECT_EQ(app.object("SpeedSlider").property("value"), 0.6);
    EXPECT_EQ(app.saved["card_speed"], 60);
    EXPECT_FALSE(app.saved.contains("minBid"));
    EXPECT_THAT(app.audio.played, IsEmpty());
}

TEST_F(OptionsTest, SteppersRunThroughTheirDecksValuesFromAnyStart) {
    struct Case {
        QString handler;
        const char* key;
        int double_deck;
        /// Four steps each way, from a value outside the cycle.
        QString forward;
        QString back;
    };
    // The start value 7 lies in none of the cycles. A forward step then enters at the lowest
    // value; a backward step enters at the middle or the highest, depending on the row. From there
    // the steps wrap: 150, 100, 200, 150.
    for (const Case& stepper : {
             Case{"Points_To_Win", "PointsToWin", 0, "100 150 200 100", "150 100 200 150"},
             {"Points_To_Win", "PointsToWin", 1, "250 500 1000 250", "500 250 1000 500"},
             {"Min_Bid", "minBid", 0, "15 20 25 15", "20 15 25 20"},
             {"Min_Bid", "minBid", 1, "25 35 50 25", "35 25 50 35"},
             {"Bid_Increment", "bidIncrement", 0, "1 2 3 1", "3 2 1 3"},
             {"Bid_Increment", "bidIncrement", 1, "1 2 5 1", "5 2 1 5"},
             {"Min_Trick", "minTrickPoints", 0, "0 1 2 0", "1 0 2 1"},
             {"Min_Trick", "minTrickPoints", 1, "0 2 20 0", "20 2 0 20"},
             {"Throw_higher", "MustThrowHigher", 0, "0 1 2 0", "1 0 2 1"},
         }) {
        const auto run = [&](const QString& direction) {
            // Sets the deck, the odd value and the screen up anew, so the backward run does not
            // start where the forward run ended.
            app.prefs.set_int("doubleDeck", stepper.double_deck);
            app.prefs.set_int(stepper.key, 7);
            app.open("Options");
            QStringList stored;
            while (stored.size() < 4) {
                // The control's name is the direction joined to the handler, such as FWD_Min_Bid.
                app.tap(direction + stepper.handler);
                stored.append(app.saved[stepper.key].toString());
            }
            return stored.join(u' ');
        };
        EXPECT_EQ(run("FWD_"), stepper.forward) << stepper.key;
        EXPECT_EQ(run("PREV_"), stepper.back) << stepper.key;
    }
}

TEST_F(OptionsTest, EachChangeIsShownAndSaved) {
    struct Case {
        const char* control;
        const char* key;
        int stored;
        const char* label = nullptr;
        const char* text = nullptr;
    };
    app.open("Options");
    // The rows share one opened screen and build on each other: MustThrowHigher goes 0, 1, 2, 0
    // and then back to 2. Its label's wording depends on the way there: value 2 reads TRUMP after
    // a forward step and Trump after a backward one.
    for (const Case& change : {
             Case{"FWD_Points_To_Win", "PointsToWin", 200, "WinnerMultipleLabel",
                  "Winner if both teams pass 200:"},
             {"FWD_Throw_higher", "MustThrowHigher", 1, "ThrowHigherSelection", "On"},
             {"FWD_Throw_higher", "MustThrowHigher", 2, "ThrowHigherSelection", "TRUMP"},
             {"FWD_Throw_higher", "MustThrowHigher", 0, "ThrowHigherSelection", "Off"},
             {"PREV_Throw_higher", "MustThrowHigher", 2, "ThrowHigherSelection", "Trump"},
             {"Switch_Winner", "WhichWinner", 1, "WinnerMultipleSelection", "HIGH SCORE"},
             {"Switch_Winner", "WhichWinner", 0, "WinnerMultipleSelection", "BIDDER"},
             {"MustTrumpMarraigeSwitch", "TrumpMarriage", 1},
             {"MustBidSwitch", "BidToWinOn", 1},
             {"UndoSwitch", "undoOn", 0},
         }) {
        SCOPED_TRACE(change.control);
        // Cleared per row, so that exactly one sound must belong to this tap.
        app.audio.played.clear();
        app.tap(change.control);
        EXPECT_EQ(app.saved[change.key], change.stored);
        EXPECT_THAT(app.audio.played, ElementsAre(Sound::ButtonSound));
        // Rows for plain switches name no label, and for them just the stored value and the sound
        // are checked.
        if (change.label) {
            EXPECT_EQ(app.text(change.label), change.text);
        }
    }
}

TEST_F(OptionsTest, OnlyADeckChangeResetsRulesAndDropsTheSavedGame) {
    app.prefs.set_string("current_game", "a game");
    app.open("Options");
    // Steps from 0 back to 2. This rule and the bid switch below are changed first to show that a
    // deck change leaves both alone.
    app.tap("PREV_Throw_higher");
    app.tap("MustBidSwitch");
    // Taken before the deck change and without the saved game, this is the state to which the way
    // back to a single deck must lead.
    QVariantMap expected = app.saved;
    EXPECT_EQ(expected.take("current_game"), "a game");

    app.tap("Change_Deck");
    // Reads the rules from the saved map, not the live store. Points to win, minimum bid, bid
    // increment and minimum trick points take their double-deck values 500, 35, 5 and 2, and the
    // trump marriage rule turns on.
    EXPECT_EQ(stored_rules(Preferences(app.saved, {})),
              (GameRules{true, 500, 35, 5, 2, ThrowHigher::when_trump_led, {}, true, true}));
    EXPECT_EQ(app.text("DecksSelection"), "DOUBLE");
    EXPECT_EQ(app.text("MinBidSelection"), "35");
    EXPECT_EQ(app.text("ThrowHigherSelection"), "TRUMPS");
    EXPECT_EQ(app.object("MustTrumpMarraigeSwitch").property("value"), true);

    app.tap("DecksSelection/Previous");
    // Going back resets the deck's rules to the single-deck defaults but does not restore the
    // dropped game.
    EXPECT_EQ(app.saved, expected);
}

TEST_F(OptionsTest, SpeedIsCutToWholeHundredths) {
    app.open("Options");
    // 0.999 gives 99, so the value is cut and not rounded. In double arithmetic 0.29 * 100 falls
    // just below 29, so a bare cut of that product would give 28 where 29 is expected.
    for (const auto& [fraction, speed] : {std::pair{0.999, 99}, {0.29, 29}, {0.0, 0}}) {
        // Sets the slider directly to get exact fractions. The cast to a reference throws if the
        // object is no Widget.
        dynamic_cast<Widget&>(app.object("SpeedSlider")).set_value(fraction);
        EXPECT_EQ(app.saved["card_speed"], speed);
    }
}

TEST_F(OptionsTest, SoundSwitchActsAtOnce) {
    app.open("Options");
    app.tap("Sound");
    app.tap("FWD_Min_Bid");
    EXPECT_EQ(app.saved["soundOn"], 0);
    EXPECT_EQ(app.picture("Sound/Image"), "icon/sound-off");
    app.tap("Sound");
    EXPECT_EQ(app.saved["soundOn"], 1);
    // One sound from three taps: turning the sound off is silent, the stepper is muted, and
    // turning it on is heard.
    EXPECT_THAT(app.audio.played, ElementsAre(Sound::ClickSound));
}

TEST_F(OptionsTest, ChosenLooksAreSavedAndPreviewed) {
    app.open("Options");
    for (const char* control : {"Sound", "CardFaces", "CloseFaces", "CardBacks", "Close_Backs"}) {
        app.tap(control);
    }
    // Opening and closing the pickers without a choice must not write one.
    EXPECT_FALSE(app.prefs.has("CFID") || app.prefs.has("CBID"));

    for (const char* control :
         {"BackgroundButton", "BGButton_4", "CardBacks", "BackButton_2", "CardFaces", "FaceOption2"}) {
        app.tap(control);
    }
    EXPECT_EQ(app.object("FaceOption1").property("chosen"), false);
    EXPECT_EQ(app.picture("Card3"), "card/face/1/Hearts/5");
    // The numbers in the names are not all the stored ones: BGButton_4 and BackButton_2 store 4
    // and 2, but FaceOption2 stores 1.
    EXPECT_THAT((std::array{app.saved["BGID"], app.saved["CBID"], app.saved["CFID"]}), ElementsAre(4, 2, 1));

    // A new opening must rebuild the previews and the chosen marks from the store alone.
    app.open("Options");
    EXPECT_EQ(app.picture("OptionsCanvas/Background"), "table/4");
    EXPECT_EQ(app.picture("Card8"), "card/back/2");
    EXPECT_EQ(app.picture("CardBackButton/Image"), "card/back/2");
    app.tap("BackgroundButton");
    EXPECT_EQ(app.object("BGButton_4").property("chosen"), true);
    EXPECT_EQ(app.object("BGButton_0").property("chosen"), false);
}

TEST_F(OptionsTest, TheBackKeyClosesTheTopMenuBeforeItLeaves) {
    app.open("Options");
    app.tap("MenuButton");
    // The first press closes the menu and is used up by that; leaving takes a second one.
    app.back();
    EXPECT_EQ(app.scene(), "Options");
    EXPECT_FALSE(app.shown("TopMenu"));
    app.back();
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(OptionsTest, EveryPanelFitsEveryWindowAndClosesByMouse) {
    app.prefs.set_string("player_name", "Wilhelmina M");
    app.open("Options");
    // The order builds up long texts: the double deck starts at 500 points, one step makes it
    // 1000, and that number goes into the winner label. The pickers are measured both open and
    // closed again.
    for (const char* control : {"Change_Deck", "FWD_Points_To_Win", "Switch_Winner", "BackgroundButton",
                                "Close_Background", "CardFaces", "CloseFaces"}) {
        app.tap(control);
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty()) << "after " << control;
    }
    app.tap("ApplyButton");
    EXPECT_EQ(app.scene(), "Menu");
}

} // namespace
} // namespace meldhaven
