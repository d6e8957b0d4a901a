// Whole apps and the service, from the table list or a game code to the door of the online table.
#include "lobby/room_testing.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct HandOver : RoomTest {};

TEST_F(HandOver, FourStrangersSeeOneTableEachFromTheirOwnSeat) {
    RoomApp bob(world, "Bob"), cat(world, "Cat"), dan(world, "Dan");
    // Ann's app comes from the fixture, and the other three share its world, so all four meet at
    // the same service.
    const std::vector<TestApp*> apps{&app, &bob, &cat, &dan};
    start_public_game(apps);

    PerServerSeat<QString> table;
    // Each app files its player under the seat it saved for itself. If two claimed one seat, a
    // name would be overwritten and the comparison below would fail.
    for (const TestApp* one : apps) {
        table[server_seat(one->saved["my_position"].toInt()).value()] = one->saved["player_name"].toString();
    }
    EXPECT_THAT(table.values, UnorderedElementsAre("Ann", "Bob", "Cat", "Dan"));
    for (const TestApp* one : apps) {
        EXPECT_EQ(one->saved["game_id"], app.saved["game_id"]);
        EXPECT_EQ(one->saved["game_code"], "00000");
        EXPECT_EQ(one->saved["polling_interval"], 0.45);
        // Each saved list must begin with the app's own player and then go round the table in seat
        // order, so the expected seat moves on by one per entry.
        ServerSeat seat = server_seat(one->saved["my_position"].toInt()).value();
        for (const PlayerClass& player : seats_saved_by(*one)) {
            EXPECT_EQ(player.server_table_position, seat_number(seat));
            EXPECT_EQ(player.display_name, table[seat]);
            seat = next_seat(seat);
        }
    }
}

TEST_F(HandOver, APlayerAloneIsJoinedByRobots) {
    start_public_game({&app}, open_double_deck_table);
    // The player keeps the user seat, while the robots may sit in any order.
    EXPECT_EQ(seats_saved_by(app)[LocalSeat::user].user_id, app.id);
    EXPECT_THAT(names_around(app), UnorderedElementsAre("Ann", "Bodley", "Nixel", "Odalie"));
}

TEST_F(HandOver, APrivateGameFillsItsEmptySeatsWithRobots) {
    RoomApp bob(world, "Bob");
    start_private_game({&app, &bob});
    // Ann comes last as seen from Bob, which puts him in the seat right after hers and the robots
    // in the two that remain.
    EXPECT_THAT(names_around(bob), ElementsAre("Bob", "Bodley", "Nixel", "Ann"));
}

TEST_F(HandOver, FriendsArrangeAPrivateGameAndChat) {
    RoomApp bob(world, "Bob"), cat(world, "Cat");
    // The friendship is made at the service before the game, so that the saved seats can mark Bob
    // as a friend and Cat as none.
    const Payload by_ann = Payload().add("user_id", app.id).add("sk", app.prefs.get_string("SK"));
    world.ask("send_add_friend.php", Payload(by_ann).add("friend_id", bob.id));
    const QString code = host_private_game(app);
    app.tap("ShareButton");
    EXPECT_THAT(app.share_sheet.shared, ElementsAre(std::pair(u"Pinochle Game Code"_s, code)));
    join_by_code(bob, code);
    join_by_code(cat, code);

    // A guest cannot seat a robot, but may send one away.
    bob.tap("Seats/Partner");
    EXPECT_FALSE(bob.shown("AddBotPanel"));
    // Bob sits after Ann and Cat after Bob, so Ann's Opponent2 is the same chair as Bob's Partner.
    add_robot(app, LocalSeat::opponent2);
    // The other apps need time to fetch a change made in this one.
    app.wait(2s);
    EXPECT_EQ(bob.text("FooterText"), "Waiting for Ann to start...");
    EXPECT_FALSE(bob.shown("PlayButton"));
    bob.tap("Seats/Partner");
    EXPECT_EQ(bob.text("RemoveBotName"), "Bodley");
    EXPECT_THAT(bob.layout_faults_in_all_windows(), testing::IsEmpty());
    bob.tap("Remove_Bot");
    app.wait(2s);
    EXPECT_EQ(seat_name(app, LocalSeat::opponent2), "Waiting...");
    EXPECT_EQ(app.text("FooterText"), "Waiting for players...");
    // Losing the robot leaves a seat empty, which takes the start button from the host as well.
    EXPECT_FALSE(app.shown("PlayButton"));

    // Making Bob the partner swaps him with Cat. He ends in seat 3, opposite Ann.
    app.tap("Seats/Opponent1");
    app.tap("MakePartnerButton");
    add_robot(app, LocalSeat::opponent2);

    bob.tap("GameLogButton");
    // The opening bracket is dropped from what is typed, so a message cannot begin a tag.
    bob.type("ChatInput", "Good luck <3 all");
    bob.press_key(Qt::Key_Return);
    // The closed log takes no more typing.
    bob.press_key(Qt::Key_X, "x");
    bob.press_key(Qt::Key_Return);
    EXPECT_EQ(bob.text("ChatText"), "Good luck 3 all");
    app.wait(2s);
    EXPECT_EQ(cat.text("ChatText"), "Good luck 3 all");
    // Six seconds after sending, the bubble has gone but the log still holds the message, and
    // holds it once.
    app.wait(4s);
    for (RoomApp* reader : {&bob, &cat}) {
        EXPECT_FALSE(reader->shown("ChatBubble"));
        reader->tap("GameLogButton");
        EXPECT_THAT(reader->texts("LogText"), ElementsAre("Bob: Good luck 3 all"));
    }

    start_hosted_game({&app, &bob, &cat});
    // The three lists are one circle, Ann, Cat, Bob, Bodley, each begun at the reader's own seat.
    EXPECT_THAT(names_around(app), ElementsAre("Ann", "Cat", "Bob", "Bodley"));
    EXPECT_THAT(names_around(bob), ElementsAre("Bob", "Bodley", "Ann", "Cat"));
    EXPECT_THAT(names_around(cat), ElementsAre("Cat", "Bob", "Bodley", "Ann"));
    EXPECT_EQ(bob.saved["my_position"], 3);
    EXPECT_EQ(cat.saved["game_code"], code);
    EXPECT_EQ(cat.saved["game_id"], app.saved["game_id"]);
    EXPECT_TRUE(seats_saved_by(app)[LocalSeat::partner].is_friend);
    EXPECT_FALSE(seats_saved_by(app)[LocalSeat::opponent1].is_friend);
}

TEST_F(HandOver, AHostWhoVisitsTheProfileComesBackToTheSameGame) {
    const QString code = host_private_game(app);
    // Tapping her own seat takes the host away from the waiting room, and the stored last scene is
    // the way back.
    app.tap("Seats/Player");
    ASSERT_EQ(app.scene(), "Profile");
    app.visit(app.saved["last_scene"].toString());
    EXPECT_EQ(app.text("GameCode"), code);
    EXPECT_TRUE(app.shown("HostHint"));
    // A second request would mean that the return had opened another game and left the first code
    // stale.
    EXPECT_EQ(app.network.payloads("new_game.php").size(), 1);
}

} // namespace
} // namespace meldhaven
