/*
 * Checks the statistics screen from three sides: the offline counts a guest sees, the record and
 * best hand of a player who is logged in, and the leaders with their friend requests. A test logs
 * in or stays a guest, scripts the replies and then opens the screen, which lets a second pass for
 * them to arrive. Scripts set after that take effect with the next opening or with a tap that
 * sends a request. Endpoints differ in how they treat a reply without a readable code, so several
 * tests try such replies.
 */
#include "platform/scene/scene_object.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString no_connection = u"Could not connect to server..."_s;

// Gives the ids from 0 upwards as a hand is sent: a count of 3 yields "0,1,2".
QString card_ids(int count) {
    QStringList ids;
    for (int id = 0; id < count; ++id) {
        ids.append(QString::number(id));
    }
    return ids.join(u',');
}

// Builds one leader record, closed by the bar that separates records; further tags go in front of
// the bar. All four texts enter through a single arg call, so a name that contains something like
// %3 would not be filled in again.
QString leader(int id, const QString& name, int trend, const QString& more = {}) {
    return u"<u>%1</u><d>%2</d><a>5</a><r>1520</r><q>%3</q><w>3</w><l>1</l><f>2</f>%4|"_s.arg(
        QString::number(id), name, QString::number(trend), more);
}

struct StatsScreen : AppTest {
    /// An empty text stands for a transport failure.
    void script(const QString& endpoint, const QString& reply) {
        reply.isEmpty() ? app.network.fail(endpoint) : app.network.reply_with(endpoint, reply);
    }

    void open() {
        app.open("Stats");
        app.wait(1s);
    }

    // The count of penalties decides whether InfoButton appears: a new account has none and no
    // button, while the appeal tests pass 1 and can tap it.
    void open_with_penalties(const QString& count) {
        script("get_user_stats.php", "<error>0</error><rating>1480</rating><wins>12</wins><losses>7</losses>"
                                     "<trend>-3</trend><penalties>" +
                                         count + "</penalties>");
        open();
    }

    // Needs a screen opened with penalties. The taps must come in this order because each opens
    // what the next one uses; Option_2 is the choice that is later sent as reason code 2.
    void fill_in_appeal(const QString& text) {
        app.tap("InfoButton");
        app.tap("SubmitAppealButton");
        app.tap("SelectAppealReason");
        app.tap("Option_2");
        app.type("AppealReasonText", text);
    }

    // Bob stands in both lists with different trends, 1 and then 7, which shows which record the
    // player panel uses. The entry with id 0 must not become a row. The id for Bob can be replaced
    // to make him a real account or the player who is logged in.
    void open_leaders(int bob = 20) {
        script("get_leaders.php", "<tbh><uid>30</uid><aid>7</aid><dname>Cy</dname><wins>1</wins><losses>2</"
                                  "losses><points>35</points>"
                                  "<hand>0,79</hand><tb_id>4</tb_id></tbh><top_rated>" +
                                      leader(bob, "Bob Lee/?", 1, "<p>0</p><t>1</t>") +
                                      leader(0, "Nobody", 1) + leader(21, "Di", -1) +
                                      "</top_rated><top_trend>" + leader(bob, "Bob Lee/?", 7) +
                                      "</top_trend>");
        open();
        app.tap("LeaderToggle");
    }

    // Expects the leaders tab to be open and waits for the reply, so the outcome can be checked
    // right after the call.
    void add_friend(const QString& row) {
        app.tap(row);
        app.tap("FriendButton");
        app.tap("Confirm_Friend");
        app.wait(1s);
    }

    // Gives an empty text while no error is on screen, so comparing with "" means that no error is
    // shown.
    QString error() { return app.shown("ErrorText") ? app.text("ErrorText") : QString(); }
    QString offline_row(const QString& name) {
        return app.text(name + "_Wins") + u' ' + app.text(name + "_Losses") + u' ' +
               app.text(name + "_Percent");
    }
};

TEST_F(StatsScreen, AGuestSeesTheOfflineCounts) {
    // The stored text covers the awkward counts: an unreadable number and a missing tag both count
    // as 0, and Ravik has no entry at all.
    app.prefs.set_string("game_stats", "<Player_Wins>2</Player_Wins>\n<Player_Losses>1</Player_Losses>\n"
                                       "<Daxon_Wins>x</Daxon_Wins>\n<Daxon_Losses>4</Daxon_Losses>\n"
                                       "<Pellor_Wins>2000000000</Pellor_Wins>\n");
    open();
    // Two wins in three games are 66.67 percent, which is cut to 66 and not rounded up.
    EXPECT_EQ(offline_row("You"), "2 1 66%");
    EXPECT_EQ(offline_row("Daxon"), "0 4 0%");
    // No games at all must give 0% and not a division by zero.
    EXPECT_EQ(offline_row("Ravik"), "0 0 0%");
    // Two billion fits in 32 bits, but a hundred times that does not, so the percentage has to be
    // worked out in a wider type.
    EXPECT_EQ(offline_row("Pellor"), "2000000000 0 100%");
    EXPECT_EQ(app.network.sent.size(), 1U) << "only the leaders are asked for";
}

TEST_F(StatsScreen, TheWidestNameFitsBesideTheLink) {
    // Twelve of the widest letter, a length that the profile screen accepts for a name.
    app.prefs.set_string("player_name", "WWWWWWWWWWWW");
    open();
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
}

TEST_F(StatsScreen, WhatNeedsAnAccountLeadsToTheLogIn) {
    for (const char* control : {"OnlineToggle", "link_click"}) {
        open();
        app.tap(control);
        EXPECT_EQ(app.scene(), "Login") << control;
    }
    // Here the opening itself leads to the log in, with no tap needed.
    app.prefs.set_int("User_ID", 9);
    open();
    EXPECT_EQ(app.scene(), "Login") << "an id without its key";
}

TEST_F(StatsScreen, ANewAccountHasAnEmptyRecordAtTheService) {
    const int id = app.log_in_as("Ann Lee");
    open();
    EXPECT_EQ(app.text("Online_Wins"), "0");
    EXPECT_EQ(app.text("Online_Trend"), "–");
    EXPECT_FALSE(app.shown("InfoButton"));
    EXPECT_TRUE(app.shown("NoBHLabel"));
    EXPECT_FALSE(app.shown("MeldPoints"));
    // The tabs lay out different content, so the layout is checked again after switching to each.
    for (const char* tab : {"OnlineToggle", "OfflineToggle", "LeaderToggle"}) {
        app.tap(tab);
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty()) << tab;
    }
    app.tap("link_click");
    // The address joins name and id with hyphens, and the space in the name becomes a hyphen as
    // well.
    EXPECT_THAT(app.device.opened_urls,
                ElementsAre(app.settings.site + "/player-profile/Ann-Lee-" + QString::number(id)));
}

TEST_F(StatsScreen, TheRecordIsShownAsItWasSent) {
    app.log_in_as("Ann");
    open_with_penalties("12");
    EXPECT_EQ(app.text("Rating"), "1480");
    EXPECT_EQ(app.text("Online_Wins"), "12");
    EXPECT_EQ(app.text("Online_Losses"), "7");
    // A negative trend keeps its sign, whereas the new account above shows a dash.
    EXPECT_EQ(app.text("Online_Trend"), "-3");
    EXPECT_EQ(app.text("Abandoned"), "");
    EXPECT_EQ(app.object("InfoButton").local_position(), QPointF(64, -74));
}

TEST_F(StatsScreen, OnlyTheCodeZeroIsARecord) {
    app.log_in_as("Ann");
    // Failure, a code other than zero and a missing code all bring the connection message. An
    // unreadable code brings none and leaves the screen up, but the 3 wins sent with it must still
    // not appear.
    const std::pair<QString, QString> cases[] = {
        {"", no_connection},
        {"<error>1</error>", no_connection},
        {"<wins>3</wins>", no_connection},
        {"<error>x</error><wins>3</wins><tb_id>0</tb_id>", ""},
    };
    for (const char* endpoint : {"get_user_stats.php", "get_best_hand.php"}) {
        for (const auto& [reply, message] : cases) {
            SCOPED_TRACE(endpoint + (": " + reply.toStdString()));
            script(endpoint, reply);
            open();
            EXPECT_EQ(error(), message);
            // A failed request hides the statistics behind the error, whichever of the two
            // endpoints it came from.
            EXPECT_EQ(app.shown("StatsCanvas"), message.isEmpty());
            if (!message.isEmpty()) {
                app.tap("close_error");
            }
            EXPECT_NE(app.text("Online_Wins"), "3");
        }
        // Ends the scripting of this endpoint; otherwise its last bad reply would still be in
        // force while the other endpoint is tested.
        app.network.restore(endpoint);
    }
}

// Ids are dealt from 0, so the last card has the id count - 1, and its picture and position show
// whether the deck and the rows were chosen correctly.
TEST_F(StatsScreen, TheBestHandLiesInRowsAndComesFromItsTablesDeck) {
    struct Case {
        int table;
        int count;
        int points;
        QString last_face;
        QPointF last_position;
        double label_y;
        QString label;
    };
    // The same face has different ids at different tables: id 11 at table 3 and id 19 at table 4
    // are both Spades/5. The label moves with the size of the hand, and a single point is written
    // without the plural s.
    const Case cases[] = {
        {1, 1, 1, "Spades/0", {0, -25}, -185, "1 meld point"},
        {3, 12, 40, "Spades/5", {137, -75}, -170, "40 meld points"},
        {4, 20, 300, "Spades/5", {110, -130}, -165, "300 meld points"},
        {2, 28, 2, "Hearts/2", {225, -130}, -165, "2 meld points"},
    };
    app.log_in_as("Ann");
    // The chosen card face shows up in the picture path as card/face/1; a guest without this
    // setting gets card/face/0.
    app.prefs.set_int("CFID", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        script("get_best_hand.php", Payload()
                                        .add("error", 0)
                                        .add("tb_id", c.table)
                                        .add("points", c.points)
                                        .add("hand", card_ids(c.count))
                                        .text());
        open();
        const QString last = "BHCard_" + QString::number(c.count - 1);
        EXPECT_EQ(app.picture(last), "card/face/1/" + c.last_face);
        EXPECT_EQ(app.object(last).local_position(), c.last_position);
        EXPECT_EQ(app.text("MeldPoints"), c.label);
        EXPECT_EQ(app.object("MeldPoints").local_position(), QPointF(0, c.label_y));
    }
}

TEST_F(StatsScreen, OneAppealIsSentForEachVisit) {
    const int id = app.log_in_as("Ann");
    open_with_penalties("1");
    fill_in_appeal("a <b> tag");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("Click_Send_Appeal");
    // The text is refused before anything is sent, so the payload list below holds one appeal and
    // not two.
    EXPECT_TRUE(error().contains(u'<'));
    app.tap("close_error");

    // Typing replaces the refused text, as the payload with just "Power cut" proves.
    app.type("AppealReasonText", "Power cut");
    app.tap("Click_Send_Appeal");
    // Checked before time passes, while the reply is still on its way.
    EXPECT_EQ(app.text("AppealStatus"), "Sending your appeal...");
    app.wait(1s);
    EXPECT_EQ(app.text("AppealStatus"), "Your appeal has been sent.");
    EXPECT_THAT(
        app.network.payloads("send_appeal.php"),
        ElementsAre(
            u"<user_id>%1</user_id><reason_code>2</reason_code><reason_text>Power cut</reason_text>"_s.arg(
                id)));

    // Closing the note and coming back within the same visit shows that the appeal was sent and
    // offers no second one.
    app.tap("Close_AppealSent");
    app.tap("InfoButton");
    EXPECT_TRUE(app.shown("AppealSentText"));
    EXPECT_FALSE(app.shown("SubmitAppealButton"));
}

TEST_F(StatsScreen, AnAppealThatFailsSaysSoAndCanBeSentAgain) {
    app.log_in_as("Ann");
    open_with_penalties("1");
    fill_in_appeal("Power cut");
    // The form is filled in once before the loop, so each failure must keep the reason and the
    // text for the next try.
    for (const char* reply : {"", "<error>2</error>", "<error>x</error>"}) {
        script("send_appeal.php", reply);
        app.tap("Click_Send_Appeal");
        app.wait(1s);
        EXPECT_EQ(error(), "Sorry, your appeal could not be sent. Please try again...") << reply;
        EXPECT_FALSE(app.shown("AppealSent"));
        app.tap("close_error");
        EXPECT_EQ(app.text("AppealReasonText"), "Power cut");
    }
    // A reply without any code counts as sent, while an unreadable code in the loop above counts
    // as a failure.
    script("send_appeal.php", "no code");
    app.tap("Click_Send_Appeal");
    app.wait(1s);
    EXPECT_TRUE(app.shown("AppealSent"));
}

TEST_F(StatsScreen, AGuestCanLookTheLeadersUp) {
    open_leaders();
    EXPECT_EQ(app.text("TBH_Name"), "Cy");
    EXPECT_EQ(app.text("TBHPointsText"), "35 points!");
    // The hand is "0,79", so the second card has id 79, which the deck of table 4 turns into
    // Clubs/5.
    EXPECT_EQ(app.picture("BHCard_1"), "card/face/0/Clubs/5");
    // Bob and Di come from the top rated list and the second Bob from the trending one. Nobody,
    // with id 0, is missing.
    EXPECT_EQ(app.texts("Name"), QStringList({"Bob Lee/?", "Di", "Bob Lee/?"}));
    EXPECT_EQ(app.text("TRRow_20/Rating"), "1520");
    EXPECT_EQ(app.text("TRRow_20/Detail"), "Online");
    EXPECT_EQ(app.text("TTRow_20/Trend"), "14%");

    app.tap("TBH");
    // One win and two losses make 1 of 3, or 33%.
    EXPECT_EQ(app.text("PlayerInfoWins"), "1 (33%)");
    app.back();
    app.tap("TRRow_20");
    EXPECT_EQ(app.text("PlayerInfoTrend"), "14%") << "the player's last record holds";
    // Three wins and one loss make 1 of 4, or 25%.
    EXPECT_EQ(app.text("PlayerInfoLosses"), "1 (25%)");
    EXPECT_FALSE(app.shown("FriendButton"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());

    app.tap("view_online");
    app.tap("close_player_info");
    app.tap("Click_Top_Rated");
    app.tap("TRRow_21");
    EXPECT_EQ(app.text("PlayerInfoTrend"), "–") << "too few games for a trend";
    app.back();
    app.tap("Click_Top_Trending");
    // The slash and the question mark in the name are escaped so that they can't split the
    // address. The replacement works on the recorded list itself, cutting the site from its
    // entries before the comparison.
    EXPECT_EQ(app.device.opened_urls.replaceInStrings(app.settings.site, ""),
              QStringList({"/player-profile/Bob-Lee%2F%3F-20", "/top-rated/", "/top-trending/"}));
}

TEST_F(StatsScreen, WithoutLeadersTheTabSaysWhy) {
    // A list whose one record has an unreadable id counts as not loaded, while a list that is
    // there but empty means that there are no leaders yet. The best hand without tags in the last
    // case does not change that.
    const std::pair<QString, QString> cases[] = {
        {"", "could not be loaded"},
        {"<top_rated><u>x</u><d>Bob</d>|</top_rated>", "could not be loaded"},
        {"<tbh>0123456789</tbh><top_rated></top_rated>", "No leaders yet"},
    };
    for (const auto& [reply, notice] : cases) {
        script("get_leaders.php", reply);
        open();
        app.tap("LeaderToggle");
        EXPECT_TRUE(app.text("LeadersNotice").contains(notice)) << reply.toStdString();
    }
}

TEST_F(StatsScreen, ALeaderBecomesAFriendAtTheService) {
    // Bob is signed up at the test service so that it can answer the friend request. The scripted
    // leaders then use his real id, though they show him under another name.
    const int bob = world.sign_up("Bob").id;
    const QString row = "TRRow_" + QString::number(bob);
    app.log_in_as("Ann");
    open_leaders(bob);
    app.tap(row);
    app.tap("FriendButton");
    EXPECT_EQ(app.text("FriendName"), "Bob Lee/?");
    app.tap("Cancel_Friend");
    app.tap("FriendButton");
    // One back closes both the question and the player panel, and neither this nor the cancel
    // before it may send a request.
    app.back();
    EXPECT_FALSE(app.shown("AddFriend") || app.shown("PlayerInfoPanel"));
    EXPECT_THAT(app.network.payloads("send_add_friend.php"), IsEmpty());

    add_friend(row);
    open_leaders(bob);
    app.tap(row);
    // The button stays disabled after the screen is opened again, so the friendship was not just
    // remembered by the earlier visit.
    EXPECT_FALSE(app.enabled("FriendButton"));
}

TEST_F(StatsScreen, NobodyIsOfferedThemselvesAsAFriend) {
    const int ann = app.log_in_as("Ann");
    open_leaders(ann);
    app.tap("TRRow_" + QString::number(ann));
    EXPECT_TRUE(app.shown("PlayerInfoPanel"));
    EXPECT_FALSE(app.shown("FriendButton"));
    app.back();
    app.tap("TRRow_21");
    EXPECT_TRUE(app.shown("FriendButton"));
}

TEST_F(StatsScreen, AddingAFriendReportsEveryFailure) {
    // offered_again tells whether the button can be tapped again in the same visit. After a
    // connection error it can't, although the player is told to try again; after codes 1 and 9 it
    // can.
    struct Case {
        QString reply;
        QString message;
        bool offered_again;
    };
    const QString went_wrong = "Something went wrong, please try again later...";
    const Case cases[] = {
        {"<error>0</error>", "", false},
        {"no code", "", false},
        {"<error>3</error>", "Sorry, daily maximum friend add limit exceeded...", false},
        {"", "Sorry, there was a connection error. Please try again...", false},
        {"<error>1</error>", went_wrong, true},
        {"<error>9</error>", went_wrong, true},
    };
    app.log_in_as("Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        script("send_add_friend.php", c.reply);
        open_leaders();
        add_friend("TRRow_21");
        // Stops at a wrong message, because the next step closes an error only where one is
        // expected.
        ASSERT_EQ(error(), c.message);
        if (!c.message.isEmpty()) {
            app.tap("close_error");
        }
        app.tap("TRRow_21");
        EXPECT_EQ(app.enabled("FriendButton"), c.offered_again);
    }
}

TEST_F(StatsScreen, LeavingBeforeTheRepliesIsHarmless) {
    app.log_in_as("Ann");
    // The failure is due after the screen has gone, so its handling must neither show an error nor
    // move the player out of the menu.
    app.network.fail("get_user_stats.php");
    app.open("Stats");
    app.back();
    app.wait(1s);
    EXPECT_EQ(app.scene(), "Menu");
    EXPECT_EQ(error(), "");
}

} // namespace
} // namespace meldhaven
