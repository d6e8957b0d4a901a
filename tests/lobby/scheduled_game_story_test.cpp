// Whole apps and the service, from scheduling a game to the door of the online table.
#include "lobby/room_testing.h"
#include "lobby/scheduling.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;

// Ann's app from the base and the three guests' apps share one World, so what one of them sends
// reaches the others through the same service and the same clock.
struct ScheduledGameStory : RoomTest {
    ScheduledGameStory() {
        world.clock.set_zone(new_york());
        world.clock.set_utc_now(utc("2026-12-31 20:00"));
        // The guests are members and so already exist and are logged in when this body runs. Ann
        // befriends them directly at the service, since only friends have a row to tap when she
        // invites.
        for (const RoomApp* guest : {&bob, &cat, &dan}) {
            const QString key = app.prefs.get_string("SK");
            world.ask("send_add_friend.php",
                      Payload().add("user_id", app.id).add("sk", key).add("friend_id", guest->id));
        }
    }

    // The label may occur once per row, so the first is taken. Waiting for it first matters, as
    // the list arrives from the service after the screen opens.
    static void tap_top_row(TestApp& player, const QString& label) {
        player.wait_for(label);
        player.tap(*player.objects(label).first());
    }

    static void open_game(TestApp& player) {
        player.open("Menu");
        player.tap("CalendarButton");
        tap_top_row(player, "Host");
    }

    static void answer_in_inbox(TestApp& guest, const QString& answer) {
        guest.open("Menu");
        guest.tap("InboxButton");
        tap_top_row(guest, "SubjectLabel");
        EXPECT_EQ(guest.text("InviteName"), "Ann");
        EXPECT_EQ(guest.text("DateText"), "Thursday 12/31/2026 09:15 PM");
        guest.tap(answer);
        guest.wait(1s);
    }

    void invite(const RoomApp& guest) {
        app.tap(u"FriendRow_%1"_s.arg(guest.id));
        app.wait(1s);
    }

    // Starts again from the menu so that the list is fetched afresh, and leaves the details open,
    // which lets the test go on to tap a player in them.
    QStringList answers_seen_by_host() {
        open_game(app);
        return invitees_shown(app);
    }

    RoomApp bob{world, "Bob"};
    RoomApp cat{world, "Cat"};
    RoomApp dan{world, "Dan"};
};

TEST_F(ScheduledGameStory, InvitedDeclinedReinvitedAcceptedAndJoined) {
    app.visit("SelectTable");
    app.tap("Invite_Friends");
    app.tap("Schedule_Game");
    app.wait(1s);
    choose(app, "SelectHours", 8);
    for (const RoomApp* guest : {&bob, &cat}) {
        app.tap("AddFriendButton");
        invite(*guest);
    }
    app.tap("send_scheduled_game");
    app.wait(1s);
    EXPECT_EQ(app.text("Time"), "09:15 PM");

    // The two ways to decline are both used: Bob answers in his inbox, Cat on her schedule.
    answer_in_inbox(bob, "Decline_Invite");
    open_game(cat);
    cat.tap("DeclineButton");
    cat.tap("decline_invite");
    cat.wait(1s);
    EXPECT_THAT(answers_seen_by_host(), ElementsAre("Bob:Declined", "Cat:Declined", "Player:"));

    // Bob is asked once more, and Dan takes Cat's place. Each reply loads the list afresh.
    for (const auto& [slot, guest] : {std::pair("Player1", &bob), {"Player2", &dan}}) {
        app.tap(slot);
        app.tap("choose_replacement");
        invite(*guest);
        EXPECT_FALSE(app.shown("GameDetailsPanel"));
        // A successful replacement closes the details, so the game has to be opened again for the
        // next slot and, after the last pass, for the check below.
        tap_top_row(app, "Host");
    }
    EXPECT_THAT(invitees_shown(app), ElementsAre("Bob:Pending", "Dan:Pending", "Player:"));

    answer_in_inbox(bob, "Accept_Invite");
    answer_in_inbox(dan, "Accept_Invite");
    EXPECT_THAT(answers_seen_by_host(), ElementsAre("Bob:Accepted", "Dan:Accepted", "Player:"));
    // It is still the afternoon in New York, hours before the start, so even the host cannot join
    // yet.
    EXPECT_FALSE(app.shown("JoinButton"));
    cat.visit("Schedule");
    EXPECT_EQ(cat.text("NoGames"), "You don't have any scheduled games...");

    // The host comes second and still gets the first seat; what an earlier game left behind plays no part.
    world.clock.set_utc_now(utc("2027-01-01 02:10"));
    dan.prefs.set_int("game_id", 999);
    for (RoomApp* player : {&dan, &app, &bob}) {
        open_game(*player);
        player->tap("JoinButton");
        player->wait(2s);
    }
    // Ann has seat 1, Dan 2 and Bob 3, so the robot takes the fourth, which is Opponent2 as Ann
    // sees it. The names below are the same circle of seats, each time read from the player's own.
    add_robot(app, LocalSeat::opponent2);
    start_hosted_game({&app, &bob, &dan});

    EXPECT_THAT(names_around(app), ElementsAre("Ann", "Dan", "Bob", "Bodley"));
    EXPECT_THAT(names_around(dan), ElementsAre("Dan", "Bob", "Bodley", "Ann"));
    EXPECT_THAT(names_around(bob), ElementsAre("Bob", "Bodley", "Ann", "Dan"));
    EXPECT_EQ(app.saved["game_code"].toString().size(), 6);
    // The players are listed in the order of their seats. The number goes up in the my_position
    // check, so the check of the server's position has to stay above it.
    for (int seat = 1; const RoomApp* player : {&app, &dan, &bob}) {
        const PlayerClass own_record = seats_saved_by(*player)[LocalSeat::user];
        EXPECT_EQ(own_record.user_id, player->id);
        EXPECT_EQ(own_record.server_table_position, seat);
        EXPECT_EQ(player->saved["my_position"], seat++);
        EXPECT_EQ(player->saved["game_id"], app.saved["game_id"]);
        EXPECT_EQ(player->saved["game_code"], app.saved["game_code"]);
    }
}

TEST_F(ScheduledGameStory, WhoeverIsNotLoggedInIsSentToTheLogIn) {
    // Each guest lacks something different: Bob the connection, Cat the SK and Dan the user id.
    // Any one of these is enough to be sent to the login.
    bob.network.connected = false;
    cat.prefs.remove("SK");
    dan.prefs.remove("User_ID");
    const std::pair<RoomApp*, QString> cases[] = {
        {&bob, "Inbox"}, {&cat, "Inbox"}, {&dan, "Inbox"}, {&dan, "Schedule"}, {&dan, "NewScheduledGame"},
    };
    for (const auto& [player, scene] : cases) {
        player->visit(scene);
        EXPECT_EQ(player->scene(), "Login");
        // Nothing is cleared between the visits, so for Dan this covers all three screens: none
        // sends a request before turning him away.
        EXPECT_TRUE(player->network.sent.empty());
    }
}

} // namespace
} // namespace meldhaven
