/*
 * Checks what happens when an online game is over: who wins, what is reported, and how the summary
 * leads to another game. Some tests set the scores directly and end the game on every client,
 * while others let the clients play a short game to its end. Replays go through a different
 * waiting room for public and scheduled games. They count as successful once the new game has got
 * as far as trump.
 */
#include "lobby/table_rules.h"
#include "online_testing.h"
#include "support/online_games.h"

namespace meldhaven {
namespace {

// Shared steps for ending a game and starting the next. They act on each person in turn, because
// every client keeps its own state and works out the result for itself.
struct EndOfGame : OnlineTest {
    /// Spares the tests the hands: every client ends the game with these scores, and nobody as bidder.
    void end_with(int team1_score, int team2_score) {
        for (Person& person : people) {
            online::OnlineState& state = person.state();
            // Scores are stored from the client's own side, so the service's team 1 is looked up
            // on each client. For Ann it is her own team, for Bob his opponents.
            state.scores[state.team1()] = team1_score;
            state.scores[other_team(state.team1())] = team2_score;
            person.table().end.end_game();
        }
    }

    void play_to_the_end() {
        play_until(
            [&] {
                // Every client must have finished, since the tests go on to use each one's
                // summary.
                return std::ranges::all_of(people,
                                           [](const Person& person) { return person.state().game_over; });
            },
            3h);
        ann.wait(3s);
    }

    void expect_another_game_is_played() {
        for (Person& person : people) {
            // Each person gets a new automatic player for the new game, and emplace destroys the
            // previous one first.
            person.player.emplace(person);
        }
        // Trump is chosen after the bidding, so having one shows that the new game is really being
        // played and not just on screen.
        play_until([&] { return ann.state().trump.has_value(); }, 2min);
    }
};

TEST_F(EndOfGame, ATieGoesToTheSameTeamOnEveryClient) {
    start(2);
    Person& bob = people[1];
    // With equal scores team 2 wins, so Ann at seat 1 loses and Bob at seat 2 wins.
    end_with(160, 160);
    ann.wait(3s);
    EXPECT_EQ(ann.text("PAWinnerText"), ann.state().team_names(Team::opponents) + " won");
    EXPECT_EQ(bob.text("PAWinnerText"), "You Won!");
    for (const Person& person : people) {
        EXPECT_THAT(
            person.sent("send_game_finish.php"),
            ElementsAre(person.ids() +
                        "<team1_score>160</team1_score><team2_score>160</team2_score>"
                        "<winner1>2</winner1><winner2>4</winner2><loser1>" +
                        (&person == &ann ? "1</loser1><loser2>3</loser2>" : "3</loser1><loser2>1</loser2>")));
    }
    EXPECT_FALSE(ann.saved.contains("WinCount"));
    EXPECT_EQ(bob.saved["WinCount"], 1);
    EXPECT_THAT(bob.analytics.events, ElementsAre("level_end OnlineGame"));
}

TEST_F(EndOfGame, TheSummaryFollowsTheAdOrOnTheFifthWinComesWithTheRatingPrompt) {
    seat(2);
    Person& bob = people[1];
    ann.ads.available = bob.ads.available = true;
    // Four earlier wins make this one the fifth, which brings the rating prompt. Ann then gets no
    // ad, and her summary appears at once.
    ann.prefs.set_int("WinCount", 4);
    open_tables();
    end_with(160, 20);
    ann.wait(3s);
    EXPECT_TRUE(ann.shown("PlayAgain"));
    EXPECT_EQ(ann.rating.shown, 1);
    EXPECT_EQ(ann.ads.shown, 0);
    EXPECT_EQ(ann.saved["RatingAsked"], 1);

    EXPECT_EQ(bob.ads.shown, 1);
    // Bob's summary is held back while the ad is open, and closing the ad is what brings it up.
    EXPECT_FALSE(bob.shown("PlayAgain"));
    bob.ads.close_ad();
    EXPECT_TRUE(bob.shown("PlayAgain"));
    bob.back();
    EXPECT_EQ(bob.scene(), "Menu");
}

TEST_F(EndOfGame, APublicGameEndsInASummaryFromWhichAnotherIsPlayed) {
    Person& bob = people.emplace_back(world, "Bob");
    start_public_game({&ann, &bob});
    const int first_game = ann.state().game_id;
    play_to_the_end();
    EXPECT_THAT(ann.layout_faults_in_all_windows(), IsEmpty());

    const QStringList names{ann.text("GSName1"), ann.text("GSName2"), ann.text("GSName3")};
    // The position in the list gives the button number: if Bob is the second name, indexOf returns
    // 1 and the button is AddFriend2.
    const QString add_bob = u"AddFriend%1"_s.arg(names.indexOf("Bob") + 1);
    ann.tap(add_bob);
    // Cancelling first shows that the button can still be used afterwards; it is disabled once the
    // request has been confirmed.
    ann.tap("Cancel_Friend");
    ann.tap(add_bob);
    EXPECT_EQ(ann.text("FriendName"), "Bob");
    ann.tap("Confirm_Friend");
    EXPECT_FALSE(ann.enabled(add_bob));
    ann.wait(1s);
    EXPECT_TRUE(world.ask("get_friends.php", Payload().add("u", ann.id)).contains("Bob"));

    ann.tap("play_again");
    bob.tap("play_again");
    EXPECT_EQ(ann.scene(), "TableWaitingRoom");
    wait_for_scene({&ann, &bob}, "OnlineGame");
    // The same id would mean that the clients had gone back to the finished game.
    EXPECT_NE(ann.state().game_id, first_game);
    expect_another_game_is_played();
}

TEST_F(EndOfGame, AScheduledGameIsPlayedAgainFromItsOwnRoom) {
    Person& bob = people.emplace_back(world, "Bob");
    // Five minutes ahead in UTC. Date and time are taken from this one value, so the plan stays
    // correct across midnight.
    const QDateTime soon = world.clock.utc_now().addSecs(300);
    world.ask(
        "send_add_friend.php",
        Payload().add("user_id", ann.id).add("sk", ann.prefs.get_string("SK")).add("friend_id", bob.id));
    Payload plan = Payload().add("user_id", ann.id).add("player_count", 4);
    world.ask("send_scheduled_game.php", add_rules(plan, short_game)
                                             .add("month", soon.date().month())
                                             .add("day", soon.date().day())
                                             .add("year", soon.date().year())
                                             .add("hour", soon.time().hour())
                                             .add("minute", soon.time().minute())
                                             .add("friend1", bob.id)
                                             .add("friend2", bob.id)
                                             .add("friend3", bob.id)
                                             .add("repeat", 0));
    const QString code = Common::get_xml_data(
        world.ask("get_user_info.php", Payload().add("v", 12).add("u", ann.id).add("s", 1)), "sg_code");
    // Stops the test here if the service has given no code, since both players need it to join.
    ASSERT_EQ(code.size(), 6);
    join_by_code(ann, code);
    join_by_code(bob, code);
    // Robots take the partner and the right opponent, which leaves the left opponent's seat for
    // Bob.
    add_robot(ann, LocalSeat::partner);
    add_robot(ann, LocalSeat::opponent2);
    start_hosted_game({&ann, &bob});
    play_to_the_end();

    ann.tap("play_again");
    bob.tap("play_again");
    // A scheduled game goes back to the room for its own code, unlike the public game above, which
    // returns to TableWaitingRoom.
    EXPECT_EQ(ann.scene(), "PregameWaitingRoom");
    wait_for_scene({&ann, &bob}, "OnlineGame");
    expect_another_game_is_played();
    // The scores of the finished game must not carry over into the new one.
    EXPECT_EQ(ann.state().scores, PerTeam<int>());
}

} // namespace
} // namespace meldhaven
