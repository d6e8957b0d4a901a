/*
 * Drives the screens that come before a table game, where a partner and two opponents are picked,
 * and checks what they store and where their buttons lead. A tap on a partner writes the text of
 * current_game anew and leads to the Opponents screen, where taps toggle picks and Continue adds
 * them to that text. Later tests cover the click sound, the way to the profile, the menus and the
 * points on the Scoring screen. Outcomes are read from app.saved and the name of the open scene.
 */
#include "support/blank_scenes.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

using testing::IsEmpty;

struct SetupScreens : testing::Test {
    // Going through the Partner screen rewrites the saved game, so opponents stored by an earlier
    // pass do not carry over.
    void open_opponents(const QString& partner) {
        app.open("Partner");
        app.tap(partner);
    }

    QString saved_game() const { return app.saved["current_game"].toString(); }

    // Declared before app, which is built from it and is destroyed first.
    World world;
    TestApp app{world, scenes_with_blank({"Table", "HowToPlay"})};
};

TEST_F(SetupScreens, APartnerReplacesTheSavedGameAndIsNoOpponent) {
    app.prefs.set_string("current_game", "<partner>Ravik</partner>\n<game_state>4</game_state>\n");
    app.resize(narrow_window);
    open_opponents("Quenby");

    EXPECT_EQ(app.scene(), "Opponents");
    // The old game_state is gone too: the whole text is replaced, not just the partner's name.
    EXPECT_EQ(saved_game(), "<partner>Quenby</partner>\n");
    EXPECT_FALSE(app.shown("Quenby"));
    EXPECT_EQ(app.object("Holvey").local_position(), QPointF(0, 230)) << "the others close up";
    EXPECT_EQ(app.object("Pellor").local_position(), QPointF(0, -205));

    app.tap("BackButton");
    EXPECT_EQ(app.scene(), "Partner");
    EXPECT_EQ(saved_game(), "<partner>Quenby</partner>\n");
}

TEST_F(SetupScreens, TheLastTwoPicksAreTheOpponentsInTheirOrder) {
    struct Case {
        QStringList taps;
        QString left;
        QString right;
    };
    // In the last case the third tap takes Daxon off and leaves Ravik alone, and the fourth adds
    // Daxon after him, so the order is that of the picks that still stand.
    const Case cases[] = {
        {{"Pellor", "Daxon"}, "Pellor", "Daxon"},
        {{"Daxon", "Ravik", "Tamsel"}, "Ravik", "Tamsel"},
        {{"Daxon", "Ravik", "Daxon", "Daxon"}, "Ravik", "Daxon"},
    };
    for (const Case& c : cases) {
        open_opponents("Zembra");
        for (const QString& name : c.taps) {
            app.tap(name);
        }
        for (const QString& name : c.taps) {
            EXPECT_EQ(app.object(name).property("selected").toBool(), name == c.left || name == c.right);
        }
        app.tap("ContinueButton");
        EXPECT_EQ(app.scene(), "Table");
        EXPECT_EQ(saved_game(),
                  u"<partner>Zembra</partner>\n<opponent1>%1</opponent1>\n<opponent2>%2</opponent2>\n"_s.arg(
                      c.left, c.right));
    }
}

TEST_F(SetupScreens, ContinueIsOfferedOnlyWithTwoOpponents) {
    app.prefs.set_string("current_game", "<partner>Avatar</partner>\n");
    app.open("Opponents");
    EXPECT_EQ(app.objects("Face").size(), 12) << "an unknown partner hides nobody";

    app.tap("Daxon");
    EXPECT_FALSE(app.shown("ContinueButton"));
    app.tap("Ravik");
    EXPECT_TRUE(app.shown("ContinueButton"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("Daxon");
    EXPECT_FALSE(app.shown("ContinueButton"));
    EXPECT_EQ(app.object("BackButton").local_position().x(), 0);
}

TEST_F(SetupScreens, TapsClickOnlyWhenSoundIsStoredAsOn) {
    // Three taps can click: the partner, Daxon and Back. A stored 2 is as silent as 0, so a check
    // for nonzero would not do.
    for (const auto& [stored, clicks] : {std::pair{1, 3}, {2, 0}, {0, 0}}) {
        app.prefs.set_int("soundOn", stored);
        // The app lives through the whole loop, so sounds left from the previous value would be
        // counted again.
        app.audio.played.clear();
        open_opponents("Zembra");
        app.tap("Daxon");
        app.tap("BackButton");
        EXPECT_EQ(std::ranges::count(app.audio.played, Sound::ButtonSound), clicks) << stored;
    }
}

TEST_F(SetupScreens, TheProfileIsToldWhereToReturn) {
    app.prefs.set_string("player_name", "Wilhelmina");
    for (const char* scene : {"Partner", "Opponents"}) {
        app.open(scene);
        EXPECT_EQ(app.text("PlayerName"), "Wilhelmina");
        app.tap("PlayerName");
        EXPECT_EQ(app.scene(), "Profile");
        EXPECT_EQ(app.saved["last_scene"].toString(), scene);
    }
}

TEST_F(SetupScreens, EachFitsEveryWindowAndCanBeLeftByItsMenu) {
    for (const char* scene : {"Partner", "Opponents", "Scoring"}) {
        SCOPED_TRACE(scene);
        app.open(scene);
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
        app.tap("MenuButton");
        app.tap("MainMenuEntry");
        EXPECT_EQ(app.scene(), "Menu");
    }
}

TEST_F(SetupScreens, TheBackKeyClosesTheTopMenuBeforeItLeaves) {
    for (const char* scene : {"Partner", "Opponents", "Scoring"}) {
        SCOPED_TRACE(scene);
        app.open(scene);
        app.tap("MenuButton");
        app.back();
        EXPECT_EQ(app.scene(), scene);
        EXPECT_FALSE(app.shown("TopMenu"));
        app.back();
        EXPECT_EQ(app.scene(), "Menu");
    }
}

TEST_F(SetupScreens, EachScoringBoxIsWorthItsOwnMeldAlone) {
    app.resize(narrow_window);
    app.open("Scoring");
    // Joined in one string, the fifteen values are checked for number and order as well.
    EXPECT_EQ(app.texts("Points").join(u' '), "15 150 4 30 10 100 8 80 6 60 4 40 4 2 1");

    app.tap("ContinueButton");
    EXPECT_EQ(app.scene(), "HowToPlay");
}

} // namespace
} // namespace meldhaven
