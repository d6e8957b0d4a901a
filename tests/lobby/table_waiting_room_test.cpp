#include "lobby/room_testing.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString check_in = "waiting_check_in.php";
const QString game_formed = "<s>2</s><game_id>40</game_id><pos>3</pos>";

struct TableRoom : RoomTest {
    void wait_with_bob() {
        app.network.reply_with(check_in,
                               "<s>1</s><ps>" + listed(app.id, "Ann", 1) + listed(50, "Bob", 2) + "</ps>");
        app.visit("TableWaitingRoom");
    }
};

TEST_F(TableRoom, ARefusedEntryStartsNoPoll) {
    const std::pair<int, const char*> cases[] = {
        {1, "Something went wrong, please try again later..."},
        {7, "Something went wrong, please try again later..."},
        {3, "Please update this app and try again..."},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_THAT(app.device.opened_urls, IsEmpty());
        app.network.reply_with("enter_table.php", Payload().add("error", code).text());
        app.visit("TableWaitingRoom");
        app.wait(1s);
        EXPECT_EQ(app.error(), message);
    }
    EXPECT_THAT(app.device.opened_urls, ElementsAre(app.settings.store_page));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("ErrorPopup/Panel/Select_Table");
    EXPECT_EQ(app.scene(), "SelectTable");

    app.network.restore("enter_table.php");
    app.prefs.set_string("SK", "stale");
    app.visit("TableWaitingRoom");
    EXPECT_EQ(app.scene(), "Login");
    EXPECT_FALSE(app.saved.contains("SK") || app.saved.contains("User_ID"));
    EXPECT_THAT(app.network.payloads(check_in), IsEmpty());
}

TEST_F(TableRoom, PollsThroughLostAndSlowRepliesUntilTheGameIsFormed) {
    app.network.fail(check_in);
    app.visit("TableWaitingRoom");
    app.wait(5s);
    EXPECT_EQ(app.network.payloads(check_in), QStringList(3, u"<t>3</t><u>%1</u>"_s.arg(app.id)));

    app.network.reply_with(check_in, game_formed);
    app.delay(check_in, 700ms);
    app.wait(10s);
    EXPECT_FALSE(app.prefs.has("game_id"));

    app.delay(check_in, 600ms);
    wait_for_scene({&app}, "PregameWaitingRoom");
    EXPECT_EQ(app.saved["game_id"], 40);
    EXPECT_EQ(app.saved["game_code"], "00000");
    EXPECT_EQ(app.saved["my_position"], 3);
    EXPECT_EQ(app.saved["polling_interval"], 0.9);
}

TEST_F(TableRoom, AnErrorATooSlowReplyOrAGameWithoutIdOrSeatEndsThePoll) {
    for (const char* reply : {"<e>2</e><s>1</s>", "<s>2</s><pos>3</pos>", "<s>2</s><game_id>40</game_id>"}) {
        app.network.sent.clear();
        app.network.reply_with(check_in, reply);
        app.visit("TableWaitingRoom");
        app.wait(10s);
        EXPECT_EQ(app.error(), "Server error occurred. Please try again later...") << reply;
        EXPECT_EQ(app.network.payloads(check_in).size(), 1);
        EXPECT_FALSE(app.prefs.has("game_id"));
    }

    // Even a formed game is refused when its reply took too long.
    app.network.sent.clear();
    app.network.reply_with(check_in, game_formed);
    app.delay(check_in, 1200ms);
    app.visit("TableWaitingRoom");
    app.wait(10s);
    EXPECT_EQ(app.error(), "Your Internet connection is too slow...please try again later...");
    EXPECT_EQ(app.network.payloads(check_in).size(), 1);
    EXPECT_FALSE(app.prefs.has("game_id"));
}

TEST_F(TableRoom, ShowsRecordsAndBlocksOthersOnly) {
    app.network.reply_with("get_friends.php", listed(50, "Bob", 0));
    wait_with_bob();
    EXPECT_EQ(app.text("WaitingText"), "2 players waiting...");
    EXPECT_THAT(app.texts("Display_Name"), ElementsAre("Ann", "Bob"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());

    app.tap(u"PlayerRow_%1/Player"_s.arg(app.id));
    EXPECT_FALSE(app.shown("FriendButton") || app.shown("BlockButton"));
    app.wait(5s);
    EXPECT_FALSE(app.shown("PlayerInfoPanel"));

    app.tap("PlayerRow_50/Player");
    EXPECT_EQ(app.text("PlayerInfoPenalty"), "2");
    EXPECT_FALSE(app.enabled("FriendButton"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("BlockButton");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("Cancel_Block");
    app.tap("BlockButton");
    app.tap("Confirm_Block");
    ASSERT_EQ(app.network.payloads("send_block_user.php").size(), 1);
    EXPECT_TRUE(app.network.payloads("send_block_user.php")[0].endsWith("<block_id>50</block_id>"));
    app.tap("PlayerRow_50/Player");
    EXPECT_FALSE(app.enabled("BlockButton"));

    app.back();
    EXPECT_EQ(app.scene(), "TableWaitingRoom");
    // The open menu does not hold the key back.
    app.tap("MenuButton");
    app.back();
    EXPECT_EQ(app.scene(), "SelectTable");
}

TEST_F(TableRoom, OnlyALostFriendRequestOrTheDailyLimitEndsTheWaiting) {
    const struct {
        const char* reply;
        QString message;
        qsizetype check_ins;
    } cases[] = {
        {"<error>3</error>", "Sorry, daily maximum friend add limit exceeded...", 1},
        {nullptr, "Sorry, there was a connection error. Please try again...", 1},
        {"<error>1</error>", "", 5},
        {"", "", 5},
    };
    for (const auto& test : cases) {
        app.network.sent.clear();
        if (test.reply) {
            app.network.reply_with("send_add_friend.php", test.reply);
        } else {
            app.network.fail("send_add_friend.php");
        }
        wait_with_bob();
        app.tap("PlayerRow_50/Player");
        app.tap("FriendButton");
        app.tap("Confirm_Friend");
        app.wait(10s);
        EXPECT_EQ(app.error(), test.message) << test.reply;
        EXPECT_EQ(app.network.payloads(check_in).size(), test.check_ins) << test.reply;
    }
}

TEST_F(TableRoom, RemindsOfAScheduledGameWhenItsDateCanBeRead) {
    app.prefs.set_string("SG_Code", "ABCDEF");
    app.prefs.set_string("NGD", "soon");
    wait_with_bob();
    app.wait(5s);
    EXPECT_FALSE(app.shown("ScheduledGame"));

    app.prefs.set_string("NGD", world.clock.utc_now().addSecs(14 * 60 + 30).toString("yyyy-MM-dd hh:mm:ss"));
    app.wait(4s);
    EXPECT_EQ(app.text("SGText"), "Your scheduled game is starting in 14 minutes...");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("Join_Scheduled_Game");
    EXPECT_THAT(app.network.payloads("join_scheduled_game.php"),
                ElementsAre(u"<version>12</version><game_code>ABCDEF</game_code><user_id>%1</user_id>"_s.arg(
                    app.id)));
    EXPECT_FALSE(app.prefs.has("NGD"));
}

} // namespace
} // namespace meldhaven
