// Leavers, the robots that follow them, and what a game's end records.
#include "foundation/card_list.h"
#include "service/scripted_game.h"

#include <cmath>

namespace meldhaven::service {
namespace {

using enum LocalSeat;
using RobotsTest = ServiceTest;

// The seats come in turn order, beginning after the missing one: without partner (3) they are 4, 1
// and 2. Passed to wait_with, the list keeps three seats alive while the missing one falls silent.
std::vector<LocalSeat> all_but(LocalSeat missing) {
    return {next_seat(missing), partner_of(missing), previous_seat(missing)};
}

/// Opens the bidding, and bids until the seat is on turn.
void give_turn_to(ScriptedGame& game, LocalSeat seat) {
    game.fetch_hand();
    game.pass_bid_barrier();
    // Each seat outbids the one before by one, so nobody drops out and the turn goes round in seat
    // order. If opponent1 opens and user is wanted, seats 2, 3 and 4 bid 20, 21 and 22. send does
    // not touch the turn, so the loop advances it, and the bids stay unread in the other seats'
    // events. A seat that is on turn already gets its turn without any bid.
    for (int amount = 20; game.turn != seat; game.turn = next_seat(game.turn))
        ASSERT_EQ(game.send("send_bid", game.turn, {{"bid", amount++}, {"s", ++game.bid_number}}).code(), 0);
}

TEST_F(RobotsTest, AQuitterIsReplacedAndTheGameGoesOnUnderANewMaster) {
    const auto people = sign_up_several(3);
    ScriptedGame game(*this, people);
    EXPECT_EQ(game.send("second_pulse", partner).number("b"), 1);
    // Three people leave one seat to a robot, so the robot that follows the host is the second
    // one.
    game.quit(user, 2);
    // The repeated notice is accepted too, yet the poll below must find a single replacement
    // event.
    EXPECT_EQ(code("send_i_quit", {{"user_id", people[0].id}}), 0);

    const auto events = game.poll(partner);
    ASSERT_EQ(events.size(), 1U);
    const Answer replace = events[0].section("replace");
    EXPECT_EQ(replace.number("pos"), 1);
    EXPECT_EQ(replace.number("bot_id"), 2);
    EXPECT_EQ(replace.text("dn"), u"Nixel"_s);
    EXPECT_EQ(events[0].number("bm"), 2);
    EXPECT_EQ(game.send("second_pulse", partner).number("b"), 2);
    EXPECT_EQ(code("second_pulse", {{"g", game.id}, {"u", people[0].id}}), 7);
    EXPECT_EQ(code("send_chat", {{"game_id", game.id}, {"user_id", people[0].id}, {"chat", "hi"}}), 1);

    // quit has stored a robot's id for the host's seat, so people() skips it and partner and
    // opponent1 report alone.
    game.play_to_end();
    const Answer leaver = stats(people[0].id);
    EXPECT_EQ(leaver.number("abandoned"), 1);
    EXPECT_EQ(leaver.number("penalties"), 1);
    EXPECT_EQ(leaver.number("wins") + leaver.number("losses"), 0);
    // Only the penalty runs out with time.
    wait(7 * 24h);
    EXPECT_EQ(stats(people[0].id).number("penalties"), 0);
}

TEST_F(RobotsTest, ThirtySecondsOfSilenceOrSixtyOnTurnRemoveAPerson) {
    ScriptedGame game(*this, sign_up_several(4));
    // The pulses of the other three keep them in the game. Silence of 29 seconds changes nothing,
    // and the next second completes the 30.
    game.wait_with(all_but(partner), 29s);
    EXPECT_TRUE(game.poll(user).empty());
    game.wait_with(all_but(partner), 1s);
    EXPECT_EQ(game.poll(user).at(0).section("replace").number("pos"), 3);
    // The service made this replacement without a call to quit, so the robot's id is noted here.
    // Otherwise people() would still count partner as a person.
    game.user_ids[partner] = 1;

    game.wait_with(game.people(), 100s);
    EXPECT_TRUE(game.poll(user).empty()) << "a barrier is nobody's turn";
    give_turn_to(game, opponent1);
    // opponent1 pulses during this wait as well, so what removes it after 59 + 1 seconds is the
    // time on turn and not silence. The accepted pulse in between does not restart that time.
    game.wait_with(game.people(), 59s);
    EXPECT_EQ(game.send("second_pulse", opponent1).code(), 0);
    game.wait_with(game.people(), 1s);
    EXPECT_EQ(game.send("second_pulse", opponent1).code(), 7);
    EXPECT_EQ(game.send("second_pulse", user).code(), 0);
}

TEST_F(RobotsTest, TheLastPersonToFallSilentHasAbandonedTheGameToo) {
    const Account person = sign_up(u"Ann"_s);
    ScriptedGame game(*this, {person});
    wait(30s);
    EXPECT_EQ(stats(person.id).number("abandoned"), 1);
    EXPECT_EQ(game.send("second_pulse", user).code(), 7);
    wait(31min);
    // The removed person gets code 7 at first and the number 9 only after the long wait. The count
    // below must still be 1, so the later end of the game adds no second abandonment.
    EXPECT_EQ(game.send("second_pulse", user).number("s"), 9);
    EXPECT_EQ(stats(person.id).number("abandoned"), 1);
}

TEST_F(RobotsTest, TheQueryNamesARobotsTurnOnlyToAMasterThatHasCaughtUp) {
    ScriptedGame game(*this, sign_up_several(2));
    const auto query = [&] { return game.send("get_bot_turn", user); };
    const QString nothing = u"<error>0</error>"_s;
    EXPECT_EQ(query().body, nothing) << "at a barrier";
    give_turn_to(game, user);
    EXPECT_EQ(query().code(), 1) << "the asker's own move";
    // The earlier bids reach 22 at most, so 30 is high enough, and 50 is above any number that
    // give_turn_to has used.
    game.send("send_bid", user, {{"bid", 30}, {"s", 50}});
    EXPECT_EQ(query().body, nothing) << "another person's move";
    game.send("send_pass", opponent1, {{"s", 50}});
    EXPECT_EQ(query().code(), 1) << "an event is unread";
    // After opponent1's pass the robot in seat 3 is on turn, but it is named only once user has
    // read that pass.
    game.poll(user);
    EXPECT_EQ(query().section("bid_turn").number("turn"), 3);
}

TEST_F(RobotsTest, TheQueryFollowsTheHandThroughItsPhases) {
    ScriptedGame game(*this, sign_up_several(4));
    game.fetch_hand();
    // run_auction lets the first bidder win, so the one remaining person sits right after the
    // bidder. Bidder and partner are then both robots, which makes naming trump and passing cards
    // robots' turns, and the master plays second to the first trick.
    const LocalSeat master = next_seat(game.turn);
    int robot_id = 0;
    for (const LocalSeat seat : all_but(master))
        game.quit(seat, ++robot_id);
    const auto named = [&](const char* tag) {
        return game.send("get_bot_turn", master).section(tag).number("turn");
    };

    game.pass_bid_barrier();
    game.run_auction();
    EXPECT_EQ(named("trump_turn"), seat_number(game.turn));
    game.name_trump();
    EXPECT_EQ(named("pass_turn"), seat_number(game.turn));
    game.exchange_cards();
    EXPECT_EQ(named("trick_turn"), -1);
    game.pass_trick_barrier();
    EXPECT_EQ(named("trick_turn"), seat_number(game.turn));
    game.play_card();
    game.play_card();
    EXPECT_EQ(game.send("get_bot_turn", master).code(), 1) << "the master's own card is still moving";
    // The first card was the bidder's and the second the master's own. The third seat, a robot, is
    // named only when two seconds have gone by.
    wait(2s);
    EXPECT_EQ(named("trick_turn"), seat_number(game.turn));
}

TEST_F(RobotsTest, ANewMastersNumberIsNoRepeatOfTheOldOnes) {
    ScriptedGame game(*this, sign_up_several(2));
    give_turn_to(game, partner);
    game.send("send_bid", partner, {{"bid", 30}, {"s", 9}});
    game.quit(user, 3);
    // The request is identical to the robot's earlier bid, but it now comes under a new master. A
    // recognised repeat would be answered with 0. Code 1 shows that it was judged as a fresh bid,
    // and partner is no longer on turn.
    EXPECT_EQ(game.send("send_bid", partner, {{"bid", 30}, {"s", 9}}).code(), 1);
}

TEST_F(RobotsTest, AMasterThatMissesARobotsTurnIsRemindedAndAtLastReplaced) {
    ScriptedGame game(*this, sign_up_several(2));
    give_turn_to(game, partner);
    // Both people read the bids first, so that what they poll later can only come from the
    // waiting.
    game.poll(user);
    game.poll(opponent1);
    game.wait_with(game.people(), 20s);
    // The reminder is a replace event for the seat that already holds the robot, and only the
    // master receives it.
    EXPECT_EQ(game.poll(user).at(0).section("replace").number("pos"), 3);
    EXPECT_TRUE(game.poll(opponent1).empty());
    // 20 + 40 seconds make a full minute on the robot's turn, although the master has kept
    // pulsing.
    game.wait_with(game.people(), 40s);
    EXPECT_EQ(game.poll(opponent1).at(0).number("bm"), 2);
}

TEST_F(RobotsTest, AResultCountsOnceAndAFinishedGameLetsPeopleGo) {
    ScriptedGame game(*this, sign_up_several(4));
    const Team winners = game.play_to_end();
    // Two minutes without a pulse are far beyond the 30 seconds that cost a person the seat during
    // play. Here they must cost nothing, and neither may the quit notices below.
    wait(2min);
    for (const LocalSeat seat : all_seats) {
        EXPECT_EQ(code("send_i_quit", {{"user_id", game.user_ids[seat]}}), 0);
        const Answer pulse = game.send("second_pulse", seat);
        EXPECT_EQ(pulse.code(), 0);
        EXPECT_NE(pulse.number("s"), 9);
        EXPECT_GT(game.send("m_check_in", seat, {{"m", 0}}).number("mid"), 0);

        const bool won = team_of(seat) == winners;
        const Answer standing = stats(game.user_ids[seat]);
        // Everyone starts at 1000, so the chance of winning is one half and the change is 32 * 0.5
        // = 16 either way.
        EXPECT_EQ(standing.number("rating"), won ? 1016 : 984);
        EXPECT_EQ(standing.number("wins"), int(won));
        EXPECT_EQ(standing.number("losses"), int(!won));
        EXPECT_EQ(standing.number("abandoned"), 0);
    }
}

TEST_F(RobotsTest, FiftyGamesMakeATrendAndTheLeaderLists) {
    const Account person = sign_up(u"Ann"_s);
    std::vector<bool> won;
    double expected_rating = 1000;
    while (won.size() < 52) {
        // The trend reads -1 until 50 games are complete, so it is checked before each new game is
        // added.
        EXPECT_EQ(stats(person.id).number("trend") == -1, won.size() < 50);
        won.push_back(ScriptedGame(*this, {person}, rule_tags(false, 1)).play_to_end() == Team::user);
        // The partner is a robot counted at 1000, so the team's strength is the average of both,
        // against opponents at 1000. At a rating of 1100 the average is 1050 and the chance about
        // 0.571: a win adds round(13.7) = 14 and a loss takes 18.
        const double chance = 1 / (1 + std::pow(10, (1000 - (expected_rating + 1000) / 2) / 400));
        expected_rating += std::round(32 * (won.back() - chance));
    }
    // Of the 52 games only the last 50 count, so the first two must have dropped out.
    const int trend = int(std::count(won.end() - 50, won.end(), true));
    EXPECT_EQ(stats(person.id).number("trend"), trend);

    // A person without games must not show up, which leaves one entry in each list.
    sign_up(u"Newcomer"_s);
    const Answer leaders{QString::fromUtf8(get(u"/apps/get_leaders.php"_s).body)};
    for (const char* list : {"top_rated", "top_trend"}) {
        const auto players = read_player_list(leaders.text(list), PlayerList::leaders);
        ASSERT_EQ(players.size(), 1U);
        EXPECT_EQ(players[0].trend, trend);
        EXPECT_EQ(players[0].rating, expected_rating);
    }
}

TEST_F(RobotsTest, TheBestMeldOfTheDayIsAnnouncedAndKept) {
    const auto people = sign_up_several(4);
    const auto best_today = [&] {
        return Answer{QString::fromUtf8(get(u"/apps/get_leaders.php"_s).body)}.section("tbh");
    };
    EXPECT_EQ(ask("get_best_hand", {{"u", people[0].id}}).number("tb_id"), 0);

    int record = 0;
    int holder = 0;
    for (int round = 0; round < 6; ++round) {
        ScriptedGame game(*this, people, rule_tags(true));
        game.play_to_melds();
        // Of equal melds max picks the first seat. That fits the service's answers, because the
        // seats report in the same order and a later equal meld is no new record.
        const LocalSeat top =
            std::ranges::max(all_seats, {}, [&](LocalSeat seat) { return game.melds[seat]; });
        const bool is_record = game.melds[top] > record;
        EXPECT_EQ(game.told_best_hand, is_record ? std::optional(top) : std::nullopt);
        if (is_record) {
            record = game.melds[top];
            holder = game.user_ids[top];
            EXPECT_TRUE(std::ranges::is_permutation(
                Common::Card_List_From_CSV(best_today().text("hand"), deck(true)), game.hands[top]));
        }
    }
    EXPECT_EQ(best_today().number("uid"), holder);
    EXPECT_EQ(best_today().number("points"), record);

    // The day's best is gone after this wait, while the holder's own best stays.
    wait(12h);
    EXPECT_TRUE(best_today().body.isEmpty());
    const Answer own = ask("get_best_hand", {{"u", holder}});
    EXPECT_EQ(own.number("points"), record);
    EXPECT_EQ(own.number("tb_id"), 4);
}

} // namespace
} // namespace meldhaven::service
