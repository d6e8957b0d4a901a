// Public tables, rooms and scheduled games.
#include "service/scripted_game.h"

namespace meldhaven::service {
namespace {

using Ids = std::vector<int>;

// Sends the service the requests behind tables, rooms and scheduled games, and reads the tagged
// replies. Each test gets a fresh service and five signed-up accounts. Time is virtual and stands
// still until a test calls `wait` or sets `now`, so timeouts can be hit exactly. The helpers
// return the result code, where 0 means success, or the whole answer when a test needs more than
// that.
class LobbyTest : public ServiceTest {
protected:
    int enter(const Account& user, int table = 3) {
        return code("enter_table", user.session() + Tags{{"version", 12}, {"tb_id", table}});
    }
    // A poll, which tests repeat as a client would. Its `s` is 1 while the person still waits and
    // 2 once a game is formed, and then `game_id` and `pos` come with it.
    Answer wait_in(const Account& user, int table = 3) {
        return ask("waiting_check_in", {{"t", table}, {"u", user.id}});
    }
    /// The user id in each seat, as the person sees the room; 0 for an empty seat.
    Ids seats(int game_id, const Account& user) {
        // Seats count from 1 in the reply and from 0 here. `at` throws on a position outside 1 to
        // 4 instead of writing past the end. Asking has a side effect: the request is a check-in,
        // so it also marks `user` as present in the room.
        Ids ids(4);
        for (const PlayerClass& player :
             read_player_list(check_in(game_id, user.id).text("ps"), PlayerList::seats))
            ids.at(player.server_table_position - 1) = player.user_id;
        return ids;
    }
    int start(int game_id) { return code("start_game", {{"game_id", game_id}}); }
    int answer(const char* endpoint, const Account& user, int game_id) {
        return code(endpoint, {{"user_id", user.id}, {"sg_id", game_id}});
    }

    // Must stay above the references, because members are initialised in the order of their
    // declaration. The vector is const, so it never reallocates and the references stay valid.
    const std::vector<Account> people = sign_up_several(5);
    const Account &ann = people[0], &bo = people[1], &cy = people[2], &di = people[3], &ed = people[4];
};

TEST_F(LobbyTest, TheTableListShowsLimitsAndWhoWaits) {
    EXPECT_EQ(enter(ann, 1), 1) << "below the table's limits";
    // The list below has just four tables, so 5 names none of them.
    EXPECT_EQ(enter(ann, 5), 1);
    EXPECT_EQ(wait_in(ann).code(), 1) << "without entering";
    enter(ann, 3);
    // Entering a second table moves the person. The list then counts one waiting at table 4 and
    // none at table 3.
    enter(ann, 4);

    const Answer list = ask("get_select_table", {{"u", bo.id}, {"m", 1}});
    EXPECT_EQ(list.number("rating"), 1000);
    EXPECT_EQ(list.number("ra"), 0);
    EXPECT_EQ(list.number("trend"), -1);
    ASSERT_EQ(list.records().size(), 4U);
    for (const Answer& table : list.records()) {
        EXPECT_EQ(table.number("waiting"), table.number("tid") == 4 ? 1 : 0);
        // Tables 1 and 2 ask for a minimum rating and a limited abandon rate. The others take
        // anyone, which is why the tests here default to table 3.
        EXPECT_EQ(table.number("min_rat") > 0, table.number("tid") <= 2);
        EXPECT_EQ(table.number("rec_aband") < 100, table.number("tid") <= 2);
    }
}

TEST_F(LobbyTest, FourPeopleMakeAGameThatStartsOnceAllHaveCome) {
    // Sends each request twice and expects equal answers, as when a client repeats a request after
    // losing the reply. Entering twice must not take two places, and starting twice must succeed
    // both times.
    copies = 2;
    for (const Account& person : {ann, bo, cy})
        enter(person, 4);
    EXPECT_EQ(wait_in(ann, 4).section("ps").user_ids(), (Ids{ann.id, bo.id, cy.id}));
    enter(di, 4);
    const int id = wait_in(ann, 4).number("game_id");
    // Being matched is not yet being present. Only those who have checked in to the game show up,
    // so the start on the next line is refused with three seats still empty.
    EXPECT_EQ(seats(id, ann), (Ids{ann.id, 0, 0, 0}));
    EXPECT_EQ(start(id), 1);
    EXPECT_EQ(check_in(id, ed.id).code(), 1);

    for (const Account& person : {bo, cy, di}) {
        const Answer formed = wait_in(person, 4);
        EXPECT_EQ(formed.number("s"), 2);
        EXPECT_EQ(formed.number("game_id"), id);
        // `m` is the person's own seat, and it has to agree with the `pos` that the waiting list
        // handed out.
        EXPECT_EQ(check_in(id, person.id).number("m"), formed.number("pos"));
    }
    EXPECT_EQ(start(id), 0);
    wait(20s);
    // Nobody has checked in for twenty seconds, yet the started game keeps all four in their
    // seats.
    EXPECT_EQ(seats(id, di), (Ids{ann.id, bo.id, cy.id, di.id}));
    ScriptedGame game(*this, id, ann.id);
    game.fetch_hand();
    EXPECT_TRUE(game.rules.double_deck);

    enter(ann, 4);
    EXPECT_EQ(wait_in(ann, 4).number("s"), 1) << "a new visit waits for a new game";
}

TEST_F(LobbyTest, RobotsFillUpAfterTwentySecondsWithoutTheSilentOrTheBlocked) {
    // Without this block the four would be a full table and get a game at once, as in the test
    // above. With it, `cy` and `ann` must not be seated together, so everybody waits for the
    // robots.
    code("send_block_user", cy.session() + Tags{{"block_id", ann.id}});
    for (const Account& person : {ann, bo, cy, di})
        enter(person);
    // Ten rounds, at seconds 0 to 18, in which all but `bo` poll and are told to wait. The last
    // step brings the clock to 20, when the next poll yields a game.
    for (int second = 0; second < 20; second += 2) {
        for (const Account& person : {ann, cy, di})
            EXPECT_EQ(wait_in(person).number("s"), 1);
        wait(2s);
    }
    const int id = wait_in(ann).number("game_id");
    EXPECT_EQ(wait_in(di).number("game_id"), id);
    check_in(id, di.id);
    // Robots that filled up a table's game cannot be removed, unlike those a host adds to a room.
    EXPECT_EQ(code("send_remove_bot", {{"game_id", id}, {"bot_id", 1}}), 1);
    // User ids 1, 2 and 3 are robots. The same ones can sit in several games at once, as the next
    // check shows with `cy`, who plays against robots alone.
    EXPECT_EQ(seats(id, ann), (Ids{ann.id, di.id, 1, 2}));
    EXPECT_EQ(seats(wait_in(cy).number("game_id"), cy), (Ids{cy.id, 1, 2, 3}));
    EXPECT_EQ(wait_in(bo).section("ps").user_ids(), Ids{bo.id}) << "back after an outage";
}

TEST_F(LobbyTest, AHostArrangesSeatsAndRobots) {
    const Answer created = new_game(ann.id);
    const int id = created.number("game_id");
    const QString game_code = created.text("game_code");
    // Moves two occupants in one request. User id 0 stands for an empty seat, so moving into a
    // free seat is a swap with nobody.
    const auto move = [&](int first, int first_to, int second, int second_to) {
        return code("change_positions", {{"game_id", id},
                                         {"user1_id", first},
                                         {"user1_pos", first_to},
                                         {"user2_id", second},
                                         {"user2_pos", second_to}});
    };
    const auto add_robot = [&](int seat) { return code("send_add_bot", {{"game_id", id}, {"pos", seat}}); };
    // Here a repeated join must give the same seat, and a repeated `send_add_bot` must not bring
    // in a second robot.
    copies = 2;

    EXPECT_EQ(join(u"ZZZZZ"_s, bo.id).code(), 1);
    EXPECT_EQ(join(game_code.toLower(), bo.id).number("position"), 2);
    EXPECT_EQ(add_robot(2), 1);
    EXPECT_EQ(add_robot(4), 0);
    // `bo` goes from seat 2 to the empty seat 3. The next move fails because robot 1 sits in seat
    // 4 and the request does not name it, and the one after because it would take the host out of
    // seat 1.
    EXPECT_EQ(move(bo.id, 3, 0, 2), 0);
    EXPECT_EQ(move(bo.id, 4, 0, 0), 1);
    EXPECT_EQ(move(bo.id, 1, ann.id, 3), 1);
    // A true swap: `bo` goes from 3 to 4 and robot 1 from 4 to 3, which leaves only seat 2 empty
    // and the start refused.
    EXPECT_EQ(move(bo.id, 4, 1, 3), 0);
    EXPECT_EQ(seats(id, bo), (Ids{ann.id, 0, 1, bo.id}));
    EXPECT_EQ(check_in(id, bo.id).number("m"), 4);
    EXPECT_EQ(start(id), 1);

    // Robot 2 fills the last seat, so `cy` is turned away with code 2 until robot 1 leaves seat 3.
    add_robot(2);
    EXPECT_EQ(join(game_code, cy.id).code(), 2);
    code("send_remove_bot", {{"game_id", id}, {"bot_id", 1}});
    EXPECT_EQ(join(game_code, cy.id).number("position"), 3);
    EXPECT_EQ(check_in(id, bo.id).number("s"), 0);
    EXPECT_EQ(start(id), 0);
    EXPECT_EQ(check_in(id, bo.id).number("s"), 1);
    // Once the game has started the room is fixed: no robot can be removed and nobody can join.
    EXPECT_EQ(code("send_remove_bot", {{"game_id", id}, {"bot_id", 2}}), 1);
    EXPECT_EQ(join(game_code, di.id).code(), 2);
    EXPECT_EQ(seats(id, bo), (Ids{ann.id, 2, cy.id, bo.id}));
}

TEST_F(LobbyTest, WhoeverLeavesARoomIsDroppedAndGetsTheSeatBackIfItIsFree) {
    const Answer created = new_game(ann.id);
    const int id = created.number("game_id");
    const auto seat_of = [&](const Account& user) {
        return join(created.text("game_code"), user.id).number("position");
    };
    seat_of(bo);
    seat_of(cy);
    wait(1min);
    // After a minute of silence the first three no longer show as present, but `di` still gets the
    // unused seat 4 before any of theirs is given away.
    EXPECT_EQ(seat_of(di), 4);
    EXPECT_EQ(seats(id, di), (Ids{0, 0, 0, di.id}));
    EXPECT_EQ(seat_of(cy), 3);
    // `bo` has not come back, so `ed` gets seat 2. `bo` then finds the room full although `ann` is
    // away too: the host's seat stays reserved, and she gets it back at the end.
    EXPECT_EQ(seat_of(ed), 2);
    EXPECT_EQ(join(created.text("game_code"), bo.id).code(), 2);
    EXPECT_EQ(seat_of(ann), 1);
}

TEST_F(LobbyTest, RoomChatComesOneMessageAtATimeWithoutOnesOwn) {
    const Answer created = new_game(ann.id);
    const int id = created.number("game_id");
    join(created.text("game_code"), bo.id);
    const auto say = [&](const Account& user, const char* text) {
        return code("send_pg_chat", {{"game_id", id}, {"user_id", user.id}, {"chat", text}});
    };
    // `last` is the `mid` of the last message already heard, 0 for none. The answer holds the next
    // message after it from somebody else.
    const auto heard = [&](int last) {
        return ask("pregame_check_in", {{"g", id}, {"u", bo.id}, {"m", last}}).section("chat");
    };
    say(ann, "one");
    say(bo, "two");
    say(ann, "three");
    EXPECT_EQ(say(cy, "stranger"), 1);
    // Text with tags in it is refused, since the replies are themselves made of tags.
    EXPECT_EQ(say(ann, "<s>1</s>"), 1);

    EXPECT_EQ(heard(0).number("u"), ann.id);
    EXPECT_EQ(heard(0).text("text"), u"one"_s);
    // Asking with 0 gives "one" as often as it is asked, because the client keeps its own place.
    // Passing on the `mid` of "one" skips `bo`'s own "two" and gives "three".
    const Answer second = heard(heard(0).number("mid"));
    EXPECT_EQ(second.text("text"), u"three"_s);
    EXPECT_TRUE(heard(second.number("mid")).body.isEmpty());
}

TEST_F(LobbyTest, InvitationsAreSentAnsweredAndHandedOn) {
    // `bo` is named twice but invited once, so `p1` is `bo`, `p2` is `cy` and `p3` stays empty
    // below.
    ASSERT_EQ(schedule(ann.id, now.addSecs(3600), {bo.id, bo.id, cy.id}), 0);
    const Answer invitation = ask("get_inbox", {{"u", bo.id}}).records().at(0);
    const int id = invitation.section("m").number("sg");
    EXPECT_EQ(invitation.number("t"), 5);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(invitation.section("m").text("dt"), u"2027-01-29 13:00:00"_s);
    const auto hand_on = [&](const Account& asker, const Account& from, const Account& to) {
        return code("send_update_invite",
                    {{"user_id", asker.id}, {"sg_id", id}, {"rid", from.id}, {"fid", to.id}});
    };

    EXPECT_EQ(answer("send_accept_invite", di, id), 1);
    answer("send_decline_invite", bo, id);
    answer("send_accept_invite", cy, id);
    EXPECT_TRUE(scheduled_games(bo.id).empty());
    Answer game = scheduled_games(cy.id).at(0);
    EXPECT_EQ(game.text("hd"), u"Player1"_s);
    // `is` is 2 for declined, 1 for accepted and 0 for not answered yet.
    EXPECT_EQ(game.section("p1").number("is"), 2);
    EXPECT_EQ(game.section("p2").number("is"), 1);
    EXPECT_TRUE(game.text("p3").isEmpty());

    EXPECT_EQ(hand_on(cy, bo, di), 1) << "not the host";
    EXPECT_EQ(hand_on(ann, cy, di), 1) << "not declined";
    EXPECT_EQ(hand_on(ann, bo, cy), 1) << "invited already";
    // The new guest takes over the place of the one who declined, with the answer set back to
    // open.
    EXPECT_EQ(hand_on(ann, bo, di), 0);
    game = scheduled_games(di.id).at(0);
    EXPECT_EQ(game.section("p1").number("u"), di.id);
    EXPECT_EQ(game.section("p1").number("is"), 0);
    const Answer info = ask("get_user_info", {{"v", 12}, {"u", di.id}, {"s", 1}});
    EXPECT_EQ(info.text("sg_code"), game.text("c"));
    EXPECT_EQ(info.text("ngdt"), u"2027-01-29 13:00:00"_s);
    // The welcome and the invitation, both unread.
    EXPECT_EQ(info.number("nm"), 2);

    EXPECT_EQ(answer("send_cancel_game", cy, id), 1);
    EXPECT_EQ(answer("send_cancel_game", ann, id), 0);
    EXPECT_TRUE(scheduled_games(di.id).empty());
    EXPECT_EQ(join(game.text("c"), di.id).code(), 1);
}

TEST_F(LobbyTest, SchedulingRefusesTakenSlotsAndImpossiblePlans) {
    const QDateTime start = now.addDays(3);
    code("send_block_user", ed.session() + Tags{{"block_id", ann.id}});
    // A friend's place is -1 when it is not used. One guest who has blocked the host makes the
    // whole plan fail, so `bo` is not invited either.
    EXPECT_EQ(schedule(ann.id, start, {bo.id, ed.id, -1}), 1);
    EXPECT_EQ(schedule(ann.id, start, {-1, -1, -1}), 1);
    EXPECT_EQ(schedule(ann.id, start, {ann.id, -1, -1}), 1);
    EXPECT_EQ(schedule(ann.id, now.addDays(-1), {bo.id, -1, -1}), 1);
    // The first of two equal tags counts, so these replace the month and day that come from
    // `start`. There is no 30 February.
    EXPECT_EQ(schedule(ann.id, start, {bo.id, -1, -1}, 0, Tags{{"month", 2}, {"day", 30}} + rule_tags()), 1);
    EXPECT_TRUE(scheduled_games(bo.id).empty());

    EXPECT_EQ(schedule(ann.id, start, {-1, -1, bo.id}, 2), 0);
    // The weekly game of the line above falls on this day as well. `bo`'s daily game below also
    // runs into it, because being invited to it takes his slot too.
    EXPECT_EQ(schedule(ann.id, start.addDays(14), {cy.id, -1, -1}), 2);
    EXPECT_EQ(schedule(bo.id, start.addDays(-1), {cy.id, -1, -1}, 1), 2);
    // A quarter of an hour later counts as another slot.
    EXPECT_EQ(schedule(ann.id, start.addSecs(900), {cy.id, -1, -1}), 0);
}

TEST_F(LobbyTest, RepeatedGamesMoveOnOnceTheLatecomersTimeIsOver) {
    const QDateTime start = now.addDays(2);
    // `repeat` is 0 for once, 1 for daily, 2 for weekly and 3 for monthly. Each game has a host of
    // its own, since a second game of one host at this time would be refused.
    for (const int repeat : {0, 1, 2, 3})
        schedule(people[repeat].id, start, {ed.id, -1, -1}, repeat);
    const auto dates = [&] {
        QStringList list;
        for (const Answer& game : scheduled_games(ed.id))
            list << game.text("n").mid(5, 5);
        return list.join(u' ');
    };
    // A game stays listed for half an hour after its start. The checks at 29 and 31 minutes lie on
    // either side of that limit.
    now = start.addSecs(29 * 60);
    EXPECT_EQ(dates(), u"01-31 01-31 01-31 01-31"_s);
    wait(2min);
    // The single game is gone and the others show their next date. The monthly one started on the
    // 31st and falls back to 28 February.
    EXPECT_EQ(dates(), u"02-01 02-07 02-28"_s);
    wait(28 * 24h);
    // It is now 28 February, 12:31, so that day's games have just ended too. The monthly one
    // returns to the 31st, so its day is taken from the first date and not from the shortened one.
    EXPECT_EQ(dates(), u"03-01 03-07 03-31"_s);
}

TEST_F(LobbyTest, AScheduledGameCanBePlayedAgainByThoseWhoComeBack) {
    schedule(ann.id, now.addSecs(600), {bo.id, cy.id, -1}, 0, rule_tags(true, 100));
    const QString game_code = scheduled_games(ann.id).at(0).text("c");
    EXPECT_EQ(join(game_code, ed.id).code(), 1) << "not invited";
    EXPECT_EQ(join(game_code, bo.id).number("position"), 2);
    join(game_code, cy.id);
    const int id = join(game_code, ann.id).number("game_id");
    code("send_add_bot", {{"game_id", id}, {"pos", 4}});
    start(id);
    ScriptedGame first(*this, id, ann.id);
    // `cy` leaves the game for good, and robot 2 holds that seat in the room afterwards.
    first.quit(LocalSeat::partner, 2);
    first.play_to_end();
    EXPECT_EQ(first.rules.points_to_win, 100);

    EXPECT_EQ(check_in(id, bo.id).number("s"), 0);
    // The room opens again under the same id. `bo` is back and the robots are ready, but seat 1
    // stays empty until `ann` checks in, which is why the first `start` fails.
    EXPECT_EQ(seats(id, bo), (Ids{0, bo.id, 2, 1}));
    EXPECT_EQ(first.send("second_pulse", LocalSeat::user).code(), 0)
        << "a slower client is still at the table";
    EXPECT_EQ(start(id), 1);
    check_in(id, ann.id);
    EXPECT_EQ(start(id), 0);

    ScriptedGame(*this, id, ann.id).play_to_end();
    // Both rounds count for `bo`, although they share one game id.
    EXPECT_EQ(stats(bo.id).number("wins") + stats(bo.id).number("losses"), 2);
}

} // namespace
} // namespace meldhaven::service
