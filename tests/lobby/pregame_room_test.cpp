/*
 * Runs the pre-game room against scripted replies and judges it by what it sends, saves and shows.
 * A test sets the replies, opens the room with open_matched() for a game already stored or with
 * visit() for one the room must create or join, then lets time pass so that check-ins go out and
 * are answered. Replies stay in place until they are replaced, and sent requests pile up during a
 * test, so a count taken after reopening the room needs the list cleared first.
 */
#include "foundation/seat_records.h"
#include "lobby/room_testing.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString room = "PregameWaitingRoom";
const QString check_in = "pregame_check_in.php";

struct PregameRoom : RoomTest {
    /// The check-in lists the user in the first seat, with these others.
    void seat_with(const QString& others, const QString& more_tags = {}) {
        // Extra tags go ahead of the user's seat and the player list. The user is listed as "Ann"
        // in seat 1 whatever name the preferences hold, and the font size test depends on that.
        app.network.reply_with(check_in,
                               more_tags + "<m>1</m><ps>" + listed(app.id, "Ann", 1) + others + "</ps>");
    }

    // Returns without waiting, unlike visit(), so the waits that follow are counted from the
    // opening. The stored game 40 is the one that the check-in then names.
    void open_matched() {
        app.prefs.set_int("game_id", 40);
        app.prefs.set_string("game_code", "00000");
        app.prefs.set_int("my_position", 1);
        app.open(room);
    }

    // With Ann in seat 1 these three fill the table, which leads to the start of the game. A test
    // that has to stay in the room leaves at least one of them out.
    const QString bob = listed(50, "Bob", 2);
    const QString cat = listed(51, "Cat", 3);
    const QString dan = listed(52, "Maximilianus", 4);
};

TEST_F(PregameRoom, CreatesAGameUnderTheStoredRulesOrTheUsualOnesForTheDeck) {
    app.prefs.set_int("doubleDeck", 1);
    app.prefs.set_int("minBid", 50);
    app.prefs.set_int("MustThrowHigher", 2);
    app.visit(room);
    // The deck, the minimum bid and the throwing rule come from the preferences set above; the
    // other values are what the room sends when nothing is stored. The match is on the whole text,
    // so the order of the tags counts too.
    EXPECT_THAT(
        app.network.payloads("new_game.php"),
        ElementsAre(u"<version>12</version><user_id>%1</user_id><double_deck>1</double_deck>"
                    "<trump_marriage>1</trump_marriage><bidtowin>0</bidtowin>"
                    "<min_trick_points>2</min_trick_points><min_bid>50</min_bid>"
                    "<bid_increment>5</bid_increment><points_to_win>300</points_to_win>"
                    "<which_winner>0</which_winner><must_throw_higher>2</must_throw_higher>"_s.arg(app.id)));
    EXPECT_EQ(app.saved["game_code"], app.text("GameCode"));
    EXPECT_TRUE(app.device.awake);
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
}

TEST_F(PregameRoom, NoRoomOpensForARefusalOrAReplyWithoutGameAndSeat) {
    const char* server_error = "Server error occurred. Please try again later...";
    const char* went_wrong = "Something went wrong, please try again later...";
    const struct {
        QString code, reply;
        const char* message;
    } cases[] = {
        {"", "<error>4</error>", "Sorry, we're down for maintenance. Please try again later..."},
        {"", "<error>2</error><game_id>4</game_id><game_code>ABCDE</game_code>", server_error},
        {"", "<error>0</error><game_code>ABCDE</game_code>", server_error},
        {"", "<error>0</error><game_id>4</game_id>", server_error},
        {"ABCDE", "<error>2</error>", "Sorry this table is full, please try a different game code..."},
        {"ABCDE", "<error>4</error><game_id>4</game_id><position>2</position>", went_wrong},
        {"ABCDEF", "<error>0</error><game_id>4</game_id>", went_wrong},
        {"ABCDEF", "<error>0</error><position>2</position>", went_wrong},
        {"AB<DE", "<game_id>4</game_id><position>2</position>", went_wrong},
    };
    for (const auto& test : cases) {
        if (!test.code.isEmpty()) {
            app.prefs.set_string("game_code", test.code);
        }
        // All three endpoints get the same reply, so a row need not say which of them its code
        // leads to.
        for (const char* endpoint : {"new_game.php", "join_game.php", "join_scheduled_game.php"}) {
            app.network.reply_with(endpoint, test.reply);
        }
        app.visit(room);
        EXPECT_EQ(app.error(), test.message) << test.reply.toStdString();
    }
    // Covers all the visits above, as the list was not cleared between them: none of the replies
    // let the room go on to a check-in.
    EXPECT_THAT(app.network.payloads(check_in), IsEmpty());
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("ErrorPopup/Panel/Main_Menu");
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(PregameRoom, AFailedStartOpensNoTable) {
    seat_with(bob + cat + dan);
    app.network.reply_with("start_game.php", "<error>2</error>");
    open_matched();
    app.wait(5s);
    EXPECT_EQ(app.error(), "Server error. \nPlease try again later...");
    EXPECT_FALSE(app.prefs.has("Players"));
    // Exactly one check-in in five seconds shows that the polling stops once the table is full,
    // even though the start then failed.
    EXPECT_THAT(app.network.payloads(check_in), ElementsAre(u"<g>40</g><u>%1</u>"_s.arg(app.id)));
}

TEST_F(PregameRoom, ACheckInThatNamesNoSeatForTheUserEndsTheWait) {
    // The seat must lie between 1 and 4, so none, 0 and 5 are tried. The list still puts the user
    // in seat 1 and the table is full, so a room that trusted the list instead of the tag would go
    // on to start the game.
    for (const char* seat : {"", "<m>0</m>", "<m>5</m>"}) {
        app.network.sent.clear();
        app.network.reply_with(check_in, u"<s>1</s>%1<ps>"_s.arg(seat) + listed(app.id, "Ann", 1) + bob +
                                             cat + dan + "</ps>");
        open_matched();
        app.wait(5s);
        EXPECT_EQ(app.error(), "Server error occurred. Please try again later...") << seat;
        EXPECT_EQ(app.network.payloads(check_in).size(), 1) << seat;
        EXPECT_THAT(app.network.payloads("start_game.php"), IsEmpty()) << seat;
        EXPECT_EQ(app.scene(), room);
    }
}

TEST_F(PregameRoom, ReadsDropsOrRefusesAReplyByTheTimeItTook) {
    seat_with(bob + cat + dan);
    app.network.reply_with("start_game.php", "");
    app.network.reply_with("get_blocked.php", cat);

    // A reply after 600 ms is still used, and the game starts with the short polling interval.
    // Only Cat is in the blocked list, so the third saved record must be hers.
    app.delay(check_in, 600ms);
    open_matched();
    app.wait(1s);
    EXPECT_EQ(app.scene(), "OnlineGame");
    EXPECT_EQ(app.saved["polling_interval"], 0.45);
    EXPECT_TRUE(read_seat_records(app.saved["Players"].toString()).at(2).is_blocked);

    // From 700 ms up to just under 1200 ms a reply is dropped but the polling goes on, so the
    // partner's seat still says "Waiting..." after five seconds. Once replies take 100 ms the game
    // starts, but the saved interval is 0.9 instead of 0.45: the earlier slowness is remembered.
    for (const auto slow : {700ms, 1190ms}) {
        app.delay(check_in, slow);
        open_matched();
        app.wait(5s);
        EXPECT_EQ(seat_name(app, LocalSeat::partner), "Waiting...");
        app.delay(check_in, 100ms);
        wait_for_scene({&app}, "OnlineGame");
        EXPECT_EQ(app.saved["polling_interval"], 0.9);
    }

    // At 1200 ms the room gives up at the first reply. The long wait shows that no second check-in
    // follows.
    app.delay(check_in, 1200ms);
    app.network.sent.clear();
    open_matched();
    app.wait(10s);
    EXPECT_EQ(app.error(), "Your Internet connection is too slow...please try again later...");
    EXPECT_EQ(app.network.payloads(check_in).size(), 1);
}

TEST_F(PregameRoom, AMatchedGameThatNeverFillsIsGivenUp) {
    seat_with(bob + cat, "<s>1</s>");
    open_matched();
    // The waits bracket the two steps: nothing has happened at 24.9 s, the timeout is on display
    // at 27.9 s, and by 28 s the room has been left. Changing one wait moves the later checks as
    // well.
    app.wait(24.9s);
    EXPECT_EQ(app.text("HeaderText"), "Welcome Ann!");
    EXPECT_FALSE(app.shown("GameLogButton"));
    app.wait(3s);
    EXPECT_EQ(app.text("HeaderText"), "Timeout");
    EXPECT_EQ(app.text("FooterText"), "Player Disconnected...");
    app.wait(0.1s);
    EXPECT_EQ(app.scene(), "TableWaitingRoom");
}

TEST_F(PregameRoom, TheHostsSwapsNameWhoMovesWhere) {
    const struct {
        QString others;
        const char *seat, *button;
        // Holds user1_id, user1_pos, user2_id and user2_pos. Seen from the host in seat 1,
        // Opponent1 is seat 2, Partner seat 3 and Opponent2 seat 4. In the first row Dan (52) goes
        // to 3 and Cat (51) to 4. Bob alone moves to 3 and leaves 2, sent with user 0. A partner
        // made opponent takes a free opponent's seat, with zeros for the second user, or else
        // trades places with seat 2.
        std::array<int, 4> request;
    } cases[] = {
        {bob + cat + dan, "Seats/Opponent2", "MakePartnerButton", {52, 3, 51, 4}},
        {bob, "Seats/Opponent1", "MakePartnerButton", {50, 3, 0, 2}},
        {bob + cat + dan, "Seats/Partner", "MakeOpponentButton", {51, 2, 50, 3}},
        {bob + cat, "Seats/Partner", "MakeOpponentButton", {51, 4, 0, 0}},
        {cat + dan, "Seats/Partner", "MakeOpponentButton", {51, 2, 0, 0}},
    };
    app.visit(room);
    for (const auto& test : cases) {
        seat_with(test.others);
        // The room stays open through the loop, so the new seating has to arrive with a later
        // check-in before a seat can be tapped.
        app.wait(2s);
        app.tap(test.seat);
        app.tap(test.button);
        const Payload moves = Payload()
                                  .add("user1_id", test.request[0])
                                  .add("user1_pos", test.request[1])
                                  .add("user2_id", test.request[2])
                                  .add("user2_pos", test.request[3]);
        EXPECT_EQ(app.network.payloads("change_positions.php").last().section("</game_id>", 1), moves.text());
    }

    app.network.fail("change_positions.php");
    app.tap("Seats/Partner");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("MakeOpponentButton");
    app.wait(1s);
    EXPECT_EQ(app.error(), "Error occurred, please try again...");
}

TEST_F(PregameRoom, APlayersRecordShowsTheHostsSwapsAndClosesItself) {
    const struct {
        QString reply;
        qreal box_height;
        bool swaps;
    } cases[] = {
        {"<m>1</m><ps>" + listed(app.id, "Ann", 1) + bob + "</ps>", 550, true},
        {"<m>3</m><ps>" + listed(app.id, "Ann", 3) + listed(50, "Bob", 4) + "</ps>", 500, false},
    };
    for (const auto& test : cases) {
        app.network.reply_with(check_in, test.reply);
        app.visit(room);
        app.wait(1s);
        app.tap("Seats/Opponent1");
        EXPECT_EQ(app.text("PlayerInfoName"), "Bob");
        EXPECT_EQ(app.text("PlayerInfoPenalty"), "2");
        EXPECT_EQ(app.object("PlayerInfoBox").height(), test.box_height);
        EXPECT_EQ(app.shown("MakePartnerButton"), test.swaps);
        EXPECT_FALSE(app.shown("MakeOpponentButton"));
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
        // The record closes between 4.8 and 5.1 seconds after the tap.
        app.wait(4.8s);
        EXPECT_TRUE(app.shown("PlayerInfoPanel"));
        app.wait(0.3s);
        EXPECT_FALSE(app.shown("PlayerInfoPanel"));
    }
}

TEST_F(PregameRoom, OffersTheFirstRobotNotSeatedAndFetchesAPictureOnce) {
    // Bodley is a robot: he gets his own picture although the list gives him avatar 5, and as he
    // is seated, the free fourth seat is offered the next robot. Bob's avatar 120 has to be
    // fetched, and the failed request is not repeated by later check-ins.
    seat_with(listed(1, "Bodley", 2) + listed(50, "Bob", 3, 120));
    app.network.fail("userpics/120.jpg");
    app.visit(room);
    app.wait(5s);
    EXPECT_EQ(app.network.payloads("userpics/120.jpg").size(), 1);
    EXPECT_EQ(app.picture("Seats/Opponent1"), "avatar/41");
    app.tap("Seats/Opponent2");
    EXPECT_EQ(app.text("AddBotName"), "Nixel");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
}

TEST_F(PregameRoom, LongerNamesAreSmallerAndTheUsersOwnIsLarger) {
    const struct {
        QString name;
        int others_size, own_size;
    } cases[] = {{"Abcdefg", 14, 16}, {"Abcdefghi", 12, 13}, {"Abcdefghij", 11, 12}};
    const auto font_size = [&](LocalSeat seat) {
        return app.object(seat_panel(seat) + "/kelpra/Text").property("fontSize").toInt();
    };
    for (const auto& test : cases) {
        app.prefs.set_string("player_name", test.name);
        seat_with(listed(50, test.name, 2) + listed(51, test.name, 3) + listed(52, test.name, 4));
        app.visit(room);
        app.wait(1s);
        // The list always calls the user "Ann", so a size that changes from row to row must come
        // from the stored player_name.
        EXPECT_EQ(font_size(LocalSeat::user), test.own_size) << test.name.toStdString();
        for (const LocalSeat seat : {LocalSeat::opponent1, LocalSeat::partner, LocalSeat::opponent2}) {
            EXPECT_EQ(seat_name(app, seat), test.name);
            EXPECT_EQ(font_size(seat), test.others_size) << test.name.toStdString();
        }
    }
}

TEST_F(PregameRoom, ShowsEachMessageOnceUnlessItIsTooLong) {
    const auto says = [&](int mid, const QString& text) {
        seat_with(bob,
                  "<chat>" + Payload().add("mid", mid).add("u", 50).add("text", text).text() + "</chat>");
        app.wait(3s);
    };
    const QString longest(254, u'a');
    app.visit(room);
    // The same reply stays in place for three seconds, so a message that came again would show up
    // as a second line. The text of 255 characters is left out and the one of 254 is kept; the
    // check-in then ends with the number of the last message.
    says(1, "Hello");
    says(2, longest + "a");
    says(3, longest);
    EXPECT_TRUE(app.network.payloads(check_in).last().endsWith("<m>3</m>"));
    app.tap("GameLogButton");
    EXPECT_THAT(app.texts("LogText"), ElementsAre("Bob: Hello", "Bob: " + longest));
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());

    app.type("ChatInput", "Hi");
    app.tap("Chat_Click");
    EXPECT_TRUE(app.network.payloads("send_pg_chat.php").value(0).endsWith("<chat>Hi</chat>"));
}

} // namespace
} // namespace meldhaven
