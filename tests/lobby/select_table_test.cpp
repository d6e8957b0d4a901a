#include "lobby/room_testing.h"
#include "platform/scene/scene_object.h"

#include <QColor>

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString endpoint = "get_select_table.php";
const QString tables =
    "|<tid>1</tid><waiting>2</waiting><desc>Masters</desc><min_rat>1500</min_rat><rec_aband>1</rec_aband>"
    "<min_trend>30</min_trend><trump_mar>1</trump_mar><b2w>0</b2w><min_trick>2</min_trick><min_bid>35</"
    "min_bid>"
    "<bid_inc>5</bid_inc><p2w>500</p2w><ww>1</ww><mth>2</mth>"
    "|<tid>3</tid><waiting>0</waiting><desc>Open</desc><min_rat>0</min_rat><rec_aband>9</rec_aband>"
    "<min_trend>0</min_trend>";

struct TableList : RoomTest {
    void open_with_standing(int rating, int abandoned, int trend) {
        const Payload header = Payload().add("rating", rating).add("ra", abandoned).add("trend", trend);
        app.network.reply_with(endpoint, header.text() + tables);
        app.visit("SelectTable");
    }

    QColor colour(const QString& path) { return app.object(path).property("color").value<QColor>(); }
};

TEST_F(TableList, ShowsLimitsAgainstTheUsersStandingAndEachTablesRules) {
    open_with_standing(1500, 0, 29);
    EXPECT_THAT(app.texts("Rating"), ElementsAre("1500+", "ANY"));
    EXPECT_THAT(app.texts("Trend"), ElementsAre(">60%", "ANY"));
    EXPECT_THAT(app.texts("Waiting"), ElementsAre("2", "0"));
    EXPECT_EQ(colour("TableRow_1/Rating"), QColor(0, 255, 0));
    EXPECT_EQ(colour("TableRow_1/Trend"), QColor(255, 0, 0));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());

    app.tap("TableRow_1/InfoButton");
    QStringList rules;
    for (const char* rule : {"TrumpMarriage", "MustBid", "MinTrick", "MinBid", "BidIncrement", "PointsToWin",
                             "WhichWinner", "MustThrowHigher"}) {
        rules.append(app.text(rule));
    }
    EXPECT_THAT(rules, ElementsAre("ON", "OFF", "2", "35", "5", "500", "SCORE", "TRUMP"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
}

TEST_F(TableList, RefusesByTheFirstLimitThatTheUserMisses) {
    const struct {
        int rating, abandoned, trend;
        const char* popup_text;
        const char* holds;
    } cases[] = {
        {1499, 2, 0, "MinRatingText", "rating of 1499 is"},
        {1500, 2, 0, "PenaltyText", "abandoned"},
        {1500, 1, 29, "MinTrendText", "trend of 58% is"},
        {1500, 1, -1, "MinTrendText", "at least 50 games"},
    };
    for (const auto& test : cases) {
        open_with_standing(test.rating, test.abandoned, test.trend);
        app.tap("TableRow_1");
        EXPECT_TRUE(app.text(test.popup_text).contains(test.holds)) << test.holds;
        app.tap(app.shown("PenaltyPopup") ? "close_penalty_popup" : "close_rating_popup");
        EXPECT_FALSE(app.shown(test.popup_text));
    }
    EXPECT_FALSE(app.prefs.has("TB_ID"));

    app.prefs.set_int("game_id", 7);
    app.prefs.set_string("game_code", "ABCDE");
    app.tap("TableRow_3");
    EXPECT_EQ(app.scene(), "TableWaitingRoom");
    EXPECT_EQ(app.saved["TB_ID"], 3);
    EXPECT_FALSE(app.saved.contains("game_id") || app.saved.contains("game_code"));
}

TEST_F(TableList, RefreshesEveryTenSecondsUntilARequestFails) {
    open_with_standing(1000, 0, 0);
    app.network.reply_with(endpoint, "<error>1</error>");
    app.wait(9s);
    EXPECT_TRUE(app.shown("TableRow_1"));
    app.wait(1s);
    EXPECT_EQ(app.text("NoTables"), "Sorry, No Tables Available...");

    app.network.reply_with(endpoint, "<error>9</error>");
    app.wait(60s);
    EXPECT_EQ(app.error(), "Something went wrong, please try again later...");
    EXPECT_EQ(app.network.payloads(endpoint), QStringList(3, u"<u>%1</u><m>1</m>"_s.arg(app.id)));
    app.tap("ErrorPopup/Panel/Main_Menu");
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(TableList, TheBackKeyClosesOnlyTheRatingAndPenaltyPopups) {
    for (const auto& [abandoned, rating, popup] :
         {std::tuple(0, 1499, "MinRatingPopup"), {2, 1500, "PenaltyPopup"}}) {
        open_with_standing(rating, abandoned, 0);
        app.tap("TableRow_1");
        ASSERT_TRUE(app.shown(popup));
        app.back();
        EXPECT_FALSE(app.shown(popup));
        EXPECT_EQ(app.scene(), "SelectTable");
    }
    app.tap("TableRow_1/InfoButton");
    app.back();
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(TableList, LeadsToAPrivateGameOrSchedulingAndNeedsALogIn) {
    for (const auto& [control, scene] :
         {std::pair("Play_Now", "CustomTable"), {"Schedule_Game", "NewScheduledGame"}}) {
        app.visit("SelectTable");
        app.tap("Invite_Friends");
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
        app.tap(control);
        EXPECT_EQ(app.scene(), scene);
    }
    // The private game is a new one.
    app.prefs.set_int("game_id", 7);
    app.prefs.set_string("game_code", "ABCDE");
    app.visit("SelectTable");
    app.tap("Invite_Friends");
    app.tap("Play_Now");
    EXPECT_FALSE(app.prefs.has("game_id") || app.prefs.has("game_code"));

    app.prefs.remove("User_ID");
    app.visit("SelectTable");
    EXPECT_EQ(app.scene(), "Login");
}

} // namespace
} // namespace meldhaven
