/*
 * Tests the main menu: its first-run defaults, its buttons, the join code, and what it does with
 * the user information it fetches. With a User_ID stored and a connection, opening the menu sends
 * a request; a good reply updates the name, avatar, message count and scheduled game, and a quit
 * notice follows. The helpers script those replies before opening the menu, since the request
 * leaves on opening. Checks use both the live preferences and the saved copy.
 */
#include "support/blank_scenes.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MenuTest : testing::Test {
    World world;
    // Names the scenes other than Menu that the tests below expect to reach.
    TestApp app{world, scenes_with_blank({"Stats", "Options", "HowToPlay", "Table", "Inbox", "Schedule",
                                          "Profile", "Partner", "SelectTable", "PregameWaitingRoom"})};

    // Opens the menu as user 7 with a scripted reply. Earlier requests are cleared first, so
    // payload checks see this opening alone, and the short wait lets the replies come in without
    // reaching the later game reminder.
    void open_with_user_info(const QString& reply) {
        app.prefs.set_int("User_ID", 7);
        app.network.reply_with("get_user_info.php", reply);
        app.network.reply_with("send_i_quit.php", "");
        app.network.sent.clear();
        app.open("Menu");
        app.wait(100ms);
    }

    /// Gives the start's text.
    QString open_with_game_in(std::chrono::seconds span) {
        // The start is written in UTC, in the form the reply's ngdt carries. A negative span gives
        // a game that has already begun.
        const QString start = world.clock.utc_now().addSecs(span.count()).toString(u"yyyy-MM-dd HH:mm:ss");
        open_with_user_info(ann + "<sg_code>ABC123</sg_code><ngdt>" + start + "</ngdt>");
        return start;
    }

    // The label shrinks for longer names: the tests expect 16 for "Player" and 13 for "Annabella".
    double name_size() { return app.object("PlayerName").property("fontSize").toDouble(); }

    const QString ann = "<error>0</error><display_name>Annabella</display_name><avatar_id>5</avatar_id>";
};

TEST_F(MenuTest, FirstRunWritesTheDefaultsOnceAndAsksNobody) {
    const QVariantMap defaults{{"doubleDeck", 0},      {"soundOn", 1},      {"card_speed", 60},
                               {"undoOn", 1},          {"BidToWinOn", 0},   {"minTrickPoints", 1},
                               {"minBid", 20},         {"bidIncrement", 1}, {"PointsToWin", 150},
                               {"MustThrowHigher", 0}, {"WhichWinner", 0},  {"TrumpMarriage", 0}};
    // A stored PointsToWin of 0 still counts as a first run. All defaults are then written over
    // what is there, so doubleDeck goes from 1 back to 0.
    app.prefs.set_int("PointsToWin", 0);
    app.prefs.set_int("doubleDeck", 1);
    app.open("Menu");
    // Compares the whole saved map, so an extra key fails as much as a wrong value.
    EXPECT_EQ(app.saved, defaults);
    EXPECT_EQ(app.text("PlayerName"), "Player");
    EXPECT_EQ(name_size(), 16);
    EXPECT_FALSE(app.shown("MessageCount"));
    EXPECT_THAT(app.network.sent, IsEmpty());
    EXPECT_THAT(app.audio.played, IsEmpty());

    // By now PointsToWin is 150, so the second opening must leave a changed rule alone.
    app.prefs.set_int("minBid", 25);
    app.open("Menu");
    EXPECT_EQ(app.prefs.get_int("minBid"), 25);
    EXPECT_THAT(app.analytics.events, ElementsAre("app_open", "app_open"));
}

TEST_F(MenuTest, SoundSwitchSilencesTheClicks) {
    app.open("Menu");
    // The tap that turns the sound off is silent itself. Later the tap that turns it on is heard,
    // which accounts for two sounds from two taps.
    app.tap("SoundOn");
    app.tap("MenuButton");
    EXPECT_EQ(app.saved["soundOn"], 0);
    app.open("Menu");
    EXPECT_THAT(app.audio.played, IsEmpty());

    app.tap("SoundOn");
    app.tap("MenuButton");
    EXPECT_EQ(app.saved["soundOn"], 1);
    EXPECT_THAT(app.audio.played, ElementsAre(Sound::ButtonSound, Sound::ButtonSound));
}

TEST_F(MenuTest, ButtonsLeadToTheirScreens) {
    // A saved game needs at least 36 characters to be offered: 35 hide the resume button and 36
    // show it.
    app.prefs.set_string("current_game", QString(35, u'x'));
    app.open("Menu");
    EXPECT_FALSE(app.shown("resume"));
    app.prefs.set_string("current_game", QString(36, u'x'));

    for (const auto& [button, scene] : {std::pair{"resume", "Table"},
                                        {"Button1", "Stats"},
                                        {"Button2", "Options"},
                                        {"HowtoPlay", "HowToPlay"},
                                        {"InboxButton", "Inbox"},
                                        {"CalendarButton", "Schedule"},
                                        {"NameButton", "Profile"},
                                        {"FriendsButton", "Profile"}}) {
        // Checked before each round, so none of the buttons up to NameButton may set FT.
        // FriendsButton comes last because it does, although both lead to Profile.
        EXPECT_FALSE(app.prefs.has("FT"));
        app.open("Menu");
        app.tap(button);
        EXPECT_EQ(app.scene(), scene);
    }
    EXPECT_EQ(app.saved["FT"], 1);
    EXPECT_EQ(app.saved["last_scene"], "Menu");

    app.open("Menu");
    app.tap("newgame");
    app.tap("OnlineButton");
    EXPECT_EQ(app.scene(), "SelectTable");
}

TEST_F(MenuTest, OpensWebPagesOnlyWhenTheyAreSet) {
    // Taps four controls and hands back the pages opened, emptying the list so that the next call
    // starts afresh. MenuButton opens no page, hence three results from four taps.
    const auto tap_links = [this] {
        app.open("Menu");
        for (const char* control : {"Button3", "VelksGames", "MenuButton", "Privacy_Click"}) {
            app.tap(control);
        }
        EXPECT_FALSE(app.shown("MenuPanel"));
        return std::exchange(app.device.opened_urls, {});
    };
    // The site is set without a trailing slash; the menu adds the slash or the privacy path
    // itself.
    app.settings.site = "https://site.example";
    app.settings.store_page = "https://store.example/app";
    EXPECT_THAT(tap_links(), ElementsAre("https://store.example/app", "https://site.example/",
                                         "https://site.example/privacy"));
    app.settings.site.clear();
    app.settings.store_page.clear();
    EXPECT_THAT(tap_links(), IsEmpty());
}

TEST_F(MenuTest, BackKeyQuitsWhateverIsOpen) {
    app.open("Menu");
    app.tap("newgame");
    // Unlike on the options screen, an open panel does not absorb the key: one press quits.
    app.back();
    EXPECT_TRUE(app.device.has_quit);
}

TEST_F(MenuTest, AsksForANameBeforeTheFirstOfflineGameOnly) {
    const auto play = [this] {
        app.open("Menu");
        app.tap("newgame");
        app.tap("PlayComputerButton");
        return app.scene();
    };
    EXPECT_EQ(play(), "Profile");
    // Profile is a detour, and last_scene tells it where to go on to.
    EXPECT_EQ(app.saved["last_scene"], "Partner");
    // The question is put once, even if no name was given the first time.
    EXPECT_EQ(play(), "Partner");

    // Without the marker of an earlier prompt, a stored name alone must be enough to skip the
    // question.
    app.prefs.remove("prompt_player_name");
    app.prefs.set_string("player_name", "Ann");
    EXPECT_EQ(play(), "Partner");
}

TEST_F(MenuTest, JoinsOnlyByACodeThatCanBeOne) {
    const auto join = [this](const QString& code) {
        // Leaves a game_id from another game in the store, which a successful join has to remove.
        app.prefs.set_int("game_id", 9);
        app.open("Menu");
        app.tap("newgame");
        app.type("EnterCode", code);
        app.tap("JoinButton");
    };
    // Codes of 4 and 7 characters are too short and too long. "AB<DE" has a fitting length of 5
    // but is refused for its < sign. An empty field is ignored without an error popup.
    for (const QString code : {"", "ABCD", "ABCDEFG", "AB<DE"}) {
        join(code);
        EXPECT_EQ(app.scene(), "Menu");
        EXPECT_EQ(app.shown("ErrorPopup"), !code.isEmpty());
        EXPECT_FALSE(app.prefs.has("game_code"));
    }
    // Both allowed lengths, 5 and 6, pass, and the code is stored as typed, lower case included.
    for (const char* code : {"ab12E", "ABC123"}) {
        join(code);
        EXPECT_EQ(app.scene(), "PregameWaitingRoom");
        EXPECT_EQ(app.saved["game_code"], code);
        EXPECT_FALSE(app.saved.contains("game_id"));
    }
}

TEST_F(MenuTest, TakesTheProfileFromTheServiceAndSendsTheQuitNotice) {
    // The reply's sg_code element has no content, so it must not replace the code already stored.
    app.prefs.set_string("SG_Code", "OLDONE");
    open_with_user_info(ann + "<nm>3</nm><sg_code></sg_code>");

    EXPECT_THAT(app.network.payloads("get_user_info.php"), ElementsAre("<v>12</v><u>7</u><s>1</s>"));
    EXPECT_THAT(app.network.payloads("send_i_quit.php"), ElementsAre("<user_id>7</user_id>"));
    EXPECT_EQ(app.text("PlayerName"), "Annabella");
    EXPECT_EQ(name_size(), 13);
    EXPECT_EQ(app.picture("TopMenuBG/Avatar"), "avatar/5");
    EXPECT_EQ(app.text("MessageCount/Text"), "3");
    EXPECT_EQ(app.saved["player_name"], "Annabella");
    EXPECT_EQ(app.saved["avatar_index"], 5);
    EXPECT_EQ(app.saved["SG_Code"], "OLDONE");
}

TEST_F(MenuTest, TheServiceKnowsTheUserBetterThanTheStore) {
    app.log_in_as("Ann");
    app.prefs.set_string("player_name", "Old");
    app.open("Menu");
    // The stored name fills the label until the reply arrives and replaces it.
    EXPECT_EQ(app.text("PlayerName"), "Old");
    app.wait(1s);
    EXPECT_EQ(app.text("PlayerName"), "Ann");
    EXPECT_EQ(app.network.payloads("send_i_quit.php").size(), 1);
}

TEST_F(MenuTest, AReplyCountsOnlyAsFarAsItCanBeRead) {
    struct Case {
        QString reply;
        QString shown_name;
        QString stored_name;
    };
    // The rows show how far a reply gets before a bad value stops it. An error code other than 0,
    // or none, changes nothing. A bad nm comes after the name is shown but before it is stored. A
    // bad ngdt comes after the name is stored, yet keeps NGD and the quit notice from following.
    for (const Case& bad : {
             Case{"<error>1</error><display_name>Annabella</display_name>", "Old", "Old"},
             {"<display_name>Annabella</display_name>", "Old", "Old"},
             {ann + "<nm>many</nm>", "Annabella", "Old"},
             {ann + "<sg_code>ABC123</sg_code><ngdt>soon</ngdt>", "Annabella", "Annabella"},
         }) {
        SCOPED_TRACE(bad.reply.toStdString());
        app.prefs.set_string("player_name", "Old");
        open_with_user_info(bad.reply);
        EXPECT_EQ(app.text("PlayerName"), bad.shown_name);
        EXPECT_EQ(app.prefs.get_string("player_name"), bad.stored_name);
        EXPECT_FALSE(app.shown("MessageCount"));
        EXPECT_FALSE(app.prefs.has("NGD"));
        EXPECT_THAT(app.network.payloads("send_i_quit.php"), IsEmpty());
    }
}

TEST_F(MenuTest, StaysOfflineWithoutAConnection) {
    app.prefs.set_int("User_ID", 7);
    app.prefs.set_string("player_name", "Old");
    app.network.connected = false;
    app.open("Menu");
    // Without a connection no request is even tried, although a User_ID is stored.
    EXPECT_THAT(app.network.sent, IsEmpty());

    app.network.connected = true;
    app.network.fail("get_user_info.php");
    app.open("Menu");
    app.wait(1s);
    EXPECT_EQ(app.text("PlayerName"), "Old");
    // The failed request is the single one: it is neither repeated within the second nor followed
    // by a quit notice.
    EXPECT_EQ(app.network.sent.size(), 1);
}

TEST_F(MenuTest, AReplyThatComesAfterTheMenuIsLeftIsDropped) {
    app.prefs.set_string("player_name", "Old");
    app.prefs.set_int("User_ID", 7);
    // A start 300 seconds away would be near enough for a reminder, so the reply holds everything
    // the menu could act on.
    const QString soon = world.clock.utc_now().addSecs(300).toString(u"yyyy-MM-dd HH:mm:ss");
    app.network.reply_with("get_user_info.php",
                           ann + "<nm>3</nm><sg_code>ABC123</sg_code><ngdt>" + soon + "</ngdt>");
    app.open("Menu");
    app.tap("Button2");
    app.wait(2s);

    EXPECT_EQ(app.scene(), "Options");
    // Proves that the request did go out, so the unchanged store below is due to the dropped
    // reply.
    EXPECT_EQ(app.network.payloads("get_user_info.php").size(), 1);
    EXPECT_EQ(app.prefs.get_string("player_name"), "Old");
    EXPECT_FALSE(app.prefs.has("SG_Code"));
    EXPECT_THAT(app.network.payloads("send_i_quit.php"), IsEmpty());
}

TEST_F(MenuTest, RemindsOfAGameWithinAQuarterOfAnHour) {
    // Moves local time five hours from UTC. Reading the UTC start as local time would shift each
    // span by 18000 seconds and fail the reminders.
    world.clock.set_zone(QTimeZone(-5 * 3600));
    // Minutes are cut, not rounded: 890 seconds are 14 minutes 50 and read as 14. A game that
    // began 40 seconds ago still counts as 0 minutes, while 902 seconds lie beyond the 900 of a
    // quarter hour.
    for (const auto& [starts_in, reminder] : {std::pair{-120s, ""},
                                              {-40s, "Your scheduled game is starting in 0 minutes..."},
                                              {902s, ""},
                                              {890s, "Your scheduled game is starting in 14 minutes..."}}) {
        const QString start = open_with_game_in(starts_in);
        // The start and code are stored for each row, whether or not a reminder is due.
        EXPECT_EQ(app.saved["NGD"], start);
        EXPECT_EQ(app.saved["SG_Code"], "ABC123");
        // The reminder is not up yet when the reply has been handled; it needs the further second.
        EXPECT_FALSE(app.shown("ScheduledGame"));
        app.wait(1s);
        EXPECT_EQ(app.texts("SGText").join(u' '), reminder);
    }
    app.tap("Join_Scheduled_Game");
    EXPECT_EQ(app.scene(), "PregameWaitingRoom");
    EXPECT_EQ(app.saved["game_code"], "ABC123");
}

TEST_F(MenuTest, EveryPanelFitsEveryWindowAndClosesByMouse) {
    app.prefs.set_string("current_game", QString(36, u'x'));
    open_with_game_in(5min);
    app.wait(1s);
    // The layout is measured before each tap, so the reminder and the top menu are checked while
    // open, and the bare menu after each has closed.
    for (const char* control : {"dismiss_scheduled_game", "MenuButton", "hide_menu", "newgame"}) {
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty()) << "before " << control;
        app.tap(control);
    }
    // One character is too short for a code, which brings up the error popup over the new-game
    // panel for the next measurement.
    app.type("EnterCode", "1");
    app.tap("JoinButton");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("close_error");
    app.tap("close_new_game");
    EXPECT_FALSE(app.shown("PlayerMode"));
}

} // namespace
} // namespace meldhaven
