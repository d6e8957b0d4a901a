// The other people at the table: their seats, chat with them, and the pop-ups about them.
#include "foundation/seat_records.h"
#include "online_testing.h"

namespace meldhaven {
namespace {

// Ann sees Bob as Opponent1 in a later test, while Bob sees Ann as Opponent2 here: each client
// turns the table so that its own user comes first.
TEST_F(OnlineTest, EachClientSeatsThePlayersAroundItsOwnUser) {
    start(2);
    Person& bob = people[1];
    const auto name_at = [&](const QString& panel) {
        return bob.text(panel + "Panel/NameDisplay/PlayerName");
    };
    EXPECT_EQ(name_at("Player"), "Bob");
    EXPECT_EQ(name_at("Opponent2"), "Ann");
    EXPECT_EQ(bob.text("SC_You"), "You & " + name_at("Partner"));
    // Robot user ids count from 1 and the sprites from 0, so robot 3 has sprite 2.
    EXPECT_EQ(bob.picture("Opponent1Panel/Avatar"),
              robot_sprites()[bob.state().user_ids[LocalSeat::opponent1] - 1]);
    EXPECT_EQ(bob.saved["Played_Online_Game"], 1);
    EXPECT_TRUE(bob.device.awake);

    // The hands are given in local order: user, left opponent, partner, right opponent. Bob has
    // server seat 2, so seat 1 is his right opponent. The text follows server seats, with commas
    // within a hand and nothing between hands: "0,5", then "12", then an empty hand, then "7",
    // which makes "0,5127".
    bob.state().hands = {{{{deck(false)[12]}, {}, {deck(false)[7]}, {deck(false)[0], deck(false)[5]}}}};
    EXPECT_EQ(online::parity_text(bob.state()), "0,5127");
}

TEST_F(OnlineTest, SeatsNamesPicturesAndScoresFollowTheServicesNumbering) {
    seat(3);
    Person& cleo = people[2];
    // Cleo sits at server seat 3: Ann is her partner, Bob her right opponent, the robot her left one.
    std::vector<PlayerClass> players = read_seat_records(cleo.prefs.get_string("Players"));
    // Records are matched by server position, which counts from 1, so the order in which they are
    // stored does not matter.
    for (PlayerClass& player : players) {
        const auto [name, avatar] =
            std::array<std::pair<const char*, int>, 4>{{{"Annabel", 98},
                                                        {"Bobbinsky", 99},
                                                        {"Cleo", 0},
                                                        {"Robotronic", 5}}}[player.server_table_position - 1];
        player.display_name = name;
        player.avatar_id = avatar;
    }
    // The altered records must be back in the preferences before the tables open, because that is
    // when the names and pictures are needed.
    cleo.prefs.set_string("Players", write_seat_records(players));
    for (Person& person : people) {
        // The scores are put in front of the service's real reply, so the rest of the hand still
        // arrives as usual. Each person's handler asks through that person's own network.
        person.network.answer("get_game.php", [&person](const SentRequest& sent) {
            return HttpReply{.body = "<team1_score>100</team1_score><team2_score>40</team2_score>" +
                                     person.network.ask_service(sent).body};
        });
    }
    open_tables();
    play_until([&] { return cleo.state().state == Phase::dealt; });

    struct Seen {
        const char* panel;
        const char* name;
        double font_size;
        QString picture;
    };
    // A robot's picture goes by its user id, so the avatar number 5 given to it above has no
    // effect.
    const QString robot = robot_sprites()[cleo.state().user_ids[LocalSeat::opponent1] - 1];
    // Bob's picture is not on the service, so the first built-in one stands in.
    for (const Seen& seen : {Seen{"Partner", "Annabel", 26, avatar_sprites()[98]},
                             Seen{"Opponent2", "Bobbinsky", 23, avatar_sprites()[0]},
                             Seen{"Opponent1", "Robotronic", 20, robot}}) {
        const QString panel = QString::fromUtf8(seen.panel) + "Panel/";
        EXPECT_EQ(cleo.text(panel + "NameDisplay/PlayerName"), seen.name);
        // Longer names get smaller type: 7 letters give 26, 9 give 23 and 10 give 20.
        EXPECT_EQ(cleo.object(panel + "NameDisplay/PlayerName").property("fontSize").toDouble(),
                  seen.font_size);
        EXPECT_EQ(cleo.picture(panel + "Avatar"), seen.picture) << seen.panel;
    }
    // Avatar 99 must really have been asked for; otherwise the built-in picture would say nothing
    // about a failed download.
    EXPECT_TRUE(std::ranges::any_of(cleo.network.sent, [](const SentRequest& sent) {
        return sent.request.url.endsWith(u"/userpics/99.jpg");
    }));

    // Seats 1 and 3 are team 1. Cleo at seat 3 therefore reads 100 as her own score, while Bob at
    // seat 2 sees the same numbers the other way round.
    EXPECT_EQ(cleo.text("SC_You_Score"), "100");
    EXPECT_EQ(cleo.text("SC_Opponents_Score"), "40");
    EXPECT_EQ(people[1].text("SC_You_Score"), "40");
    EXPECT_EQ(people[1].text("SC_Opponents_Score"), "100");
}

TEST_F(OnlineTest, TypedChatReachesTheOthersAndIsKeptSendable) {
    start(2);
    Person& bob = people[1];
    play_until([&] { return ann.state().state == Phase::dealt; });
    ann.tap("GameLogButton");
    ann.type("ChatInput", "I <3 this game, and all of you");
    EXPECT_THAT(ann.layout_faults_in_all_windows(), IsEmpty());
    ann.press_key(Qt::Key_Return);

    // The "<" is dropped, as it would open a tag in the message, and the end is cut to leave 24
    // characters of the 30 typed.
    const QString said = "I 3 this game, and all o";
    EXPECT_FALSE(ann.shown("GameLogPanel"));
    EXPECT_EQ(ann.text("ChatBubble"), said);
    bob.wait_for("Opponent2Panel/ChatText", 3s);
    EXPECT_EQ(bob.text("Opponent2Panel/ChatText"), said);
    // The log entry must carry the sender's id and picture as well as the text, and the picture
    // must match the one at the sender's seat.
    EXPECT_THAT(bob.table().view.game_log.entries(),
                Contains(AllOf(testing::Field(&GameLogClass::log_text, "Ann: " + said),
                               testing::Field(&GameLogClass::user_id, ann.id),
                               testing::Field(&GameLogClass::avatar, bob.picture("Opponent2Panel/Avatar")))));
    bob.wait(3.5s);
    EXPECT_FALSE(bob.shown("ChatText") || ann.shown("ChatBubble"));

    // A received text of 25 characters is one longer than typed chat can be, so it is ignored. The
    // phrase below also has 25 characters, but it is one of those the table offers.
    slip_in(bob, u"<chat><pos>1</pos><text>%1</text></chat>"_s.arg(QString(25, u'a')));
    EXPECT_FALSE(bob.shown("ChatText"));
    slip_in(bob, "<chat><pos>1</pos><text>Broken but still fabulous</text></chat>");
    EXPECT_TRUE(bob.shown("ChatText")) << "a phrase that the table offers is shown, though it is as long";
}

TEST_F(OnlineTest, APublicTableOffersPhrasesAfterAHandButNoTyping) {
    seat(1);
    // This code marks the table as public and has to be stored before the tables open.
    ann.prefs.set_string("game_code", "00000");
    open_tables();
    ann.tap("GameLogButton");
    EXPECT_FALSE(ann.shown("ChatInput"));
    ann.back();

    play_until([&] { return ann.state().hand_ended; });
    EXPECT_THAT(ann.layout_faults_in_all_windows(), IsEmpty());
    // Read before the tap, because the buttons disappear with it and the same words are needed to
    // check the bubble and the request.
    const QString phrase = ann.text("Chat_Button3");
    ann.tap("Chat_Button3");
    EXPECT_FALSE(ann.shown("Chat_Buttons"));
    EXPECT_EQ(ann.text("PlayerPanel/ChatText"), phrase);
    EXPECT_THAT(ann.sent("send_chat.php"), ElementsAre(ann.ids() + u"<chat>%1</chat>"_s.arg(phrase)));
}

TEST_F(OnlineTest, ARobotTakesTheSeatOfWhoeverLeavesButThePopUpsStillMeanThePerson) {
    start(2);
    Person& bob = people[1];
    play_until([&] { return ann.state().players_ready_bid; });
    // Remembered while Bob still sits there; afterwards the panel shows the robot, and the pop-ups
    // must be compared with this picture.
    const QString bobs_picture = ann.picture("Opponent1Panel/Avatar");
    // Opening the exit menu and cancelling must not count as leaving. Bob is replaced because of
    // the leave call that follows.
    bob.tap("MenuButton");
    bob.tap("cancel_exit");
    bob.player->leave();
    ann.wait_for("BotMessage");

    EXPECT_EQ(ann.text("ReplaceText"), "Bob was removed from the game and replaced with a robot...");
    EXPECT_EQ(ann.text("Opponent1Panel/NameDisplay/PlayerName"), ann.text("BotName"));
    EXPECT_EQ(ann.picture("ReplaceAvatar"), bobs_picture);
    EXPECT_NE(ann.picture("BotAvatar"), bobs_picture);
    EXPECT_THAT(ann.layout_faults_in_all_windows(), IsEmpty());
    ann.tap("ReplaceBlockFriend");
    EXPECT_EQ(ann.text("BlockName"), "Bob");
    ann.tap("Confirm_Block");
    // The request must name Bob's id, although a robot already holds his seat by now.
    EXPECT_THAT(
        ann.sent("send_block_user.php"),
        ElementsAre(ann.ids() +
                    u"<sk>%1</sk><block_id>%2</block_id>"_s.arg(ann.prefs.get_string("SK")).arg(bob.id)));

    // The seat still leads to Bob's details. He can be added as a friend, but the block button is
    // off because he has just been blocked.
    ann.tap("Opponent1Panel/Avatar");
    EXPECT_EQ(ann.text("PlayerInfoName"), "Bob");
    EXPECT_EQ(ann.picture("PlayerInfoAvatar"), bobs_picture);
    EXPECT_TRUE(ann.enabled("PIAddFriendButton"));
    EXPECT_FALSE(ann.enabled("PIBlockButton"));
    // The panel closes by itself within this time, with no tap.
    ann.wait(5.1s);
    EXPECT_FALSE(ann.shown("PlayerInfoPanel"));
}

TEST_F(OnlineTest, TheBestHandOfTheDayHasItsOwnPanelWhichAnyTapCloses) {
    start(1);
    // The service's reply is altered to declare this meld the best of the day, since the dealt
    // cards cannot be relied on to earn it.
    ann.falsify("send_melds.php", "bh", "1");
    play_until([&] { return ann.state().TBH && ann.state().waiting; });
    const PlayerMeldClass& meld = ann.state().melds[LocalSeat::user];
    EXPECT_EQ(ann.text("BHText"), u"Today's Best Hand...%1 points!"_s.arg(meld.points));
    EXPECT_THAT(ann.objects("BHCards/Card"), SizeIs(meld.meldcards.size()));
    // The panel takes the place of the usual meld display, so the two must not be on screen
    // together.
    EXPECT_FALSE(ann.shown("MeldWidget"));
    EXPECT_THAT(ann.layout_faults_in_all_windows(), IsEmpty());
    ann.tap("BHText");
    // Closing takes a moment, so the panel is checked after a short wait instead of at once.
    ann.wait(0.3s);
    EXPECT_FALSE(ann.shown("BestHand"));
}

} // namespace
} // namespace meldhaven
