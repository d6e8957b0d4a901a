// Late, lost and stray messages.
#include "online_testing.h"

#include <QRegularExpression>

namespace meldhaven {
namespace {

// One way for Ann's messages to go astray, and the number of people at the table when it happens.
// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// and underscores.
struct Mishap {
    const char* name;
    int people;
    const char* endpoint;
    /// How many of Ann's requests to it take the journey.
    int count;
    FakeNetwork::Journey journey;
};

// divert() counts down from this, so it covers the whole hand as long as Ann sends fewer than 1000
// requests to the endpoint.
constexpr int all = 1000;
// Indexed by LocalSeat. With "Panel/NameDisplay/PlayerName" added, an entry is the path of that
// seat's name label, such as PartnerPanel/NameDisplay/PlayerName.
constexpr PerSeat<const char*> panel_names{{"Player", "Opponent1", "Partner", "Opponent2"}};
// With a lost request the service has not heard of the move at all. With a lost reply it has acted
// and the other clients can go on, while the sender still waits for its answer.
constexpr FakeNetwork::Journey lost_request{.request_lost = true};
constexpr FakeNetwork::Journey lost_reply{.reply_lost = true};

// With six replies to Ann's trick checks lost, the other three can pass the barrier and a lead can
// reach her while she still waits there.
const Mishap mishaps[] = {
    {"HandRequestLost", 2, "get_game.php", 1, lost_request},
    {"ARobotPassesBeforeTheMoveAheadHasArrived", 1, "send_pass_cards.php", 1, lost_request},
    {"TheLeadComesBeforeTheBarrierHasPassedHere", 4, "check_ready_trick.php", 6, lost_reply},
    {"NoParityReportArrives", 2, "send_parity.php", all, lost_request},
};

struct AfterAMishap : OnlineTest, testing::WithParamInterface<Mishap> {};

TEST_P(AfterAMishap, TheHandEndsAlikeForEverybody) {
    seat(GetParam().people, short_game);
    // This has to come before the tables open: opening one sends get_game.php at once, and that
    // first request is the one HandRequestLost means to lose.
    ann.divert(GetParam().endpoint, GetParam().count, GetParam().journey);
    open_tables();
    // This also fails if anybody sent request_sync.php, so the clients have to recover by
    // repeating messages and not by reloading the table.
    expect_hand_ends_in_step();
}

INSTANTIATE_TEST_SUITE_P(Messages, AfterAMishap, testing::ValuesIn(mishaps),
                         [](const auto& test) { return test.param.name; });

// Ann is people[0] and the seat numbers start at 1, so at() finds her for LocalSeat::user and the
// others in seat order after her.
struct Race : OnlineTest {
    /// Who sits where Ann sees this seat, at a table of four people.
    Person& at(LocalSeat seat) { return people[seat_number(seat) - 1]; }
    // Lets virtual time pass while everybody whose `plays` is set goes on making moves. The time
    // is looked at in steps of 50 ms, so the span can be overrun by that much.
    void play_for(Seconds span) {
        const Instant start = world.clock.now();
        play_until([&] { return world.clock.now() - start >= span; });
    }
    // The turn in the state is not enough: the screen must also offer the move. Naming trump
    // counts too, because the turn may come back to somebody who has meanwhile won the bidding.
    static bool has_the_turn(const Person& person) {
        return person.state().turn == LocalSeat::user &&
               (person.is_asked_to_bid() || person.table().view.TrumpWidget.shown());
    }
};

TEST_F(Race, BidsWaitUntilTheBarrierHasPassedHereToo) {
    start(4);
    play_until([&] { return ann.state().state == Phase::dealt; });
    Person& dealer = at(ann.state().turn);
    dealer.plays = false;
    // This client keeps hearing that three of four are ready, so its barrier stays shut for five
    // seconds while the other three pass theirs and can bid.
    dealer.falsify("check_ready_bid.php", "players_ready", "3");
    play_for(5s);
    dealer.network.restore("check_ready_bid.php");
    // Once the true count is back, the client has to catch up with what it held back. The dealer
    // does not play by itself, so a turn that reaches it stays there to be seen.
    play_for(6s);
    EXPECT_TRUE(has_the_turn(dealer));
}

TEST_F(Race, ALateReplyToABidDoesNotSetTheTurnBack) {
    start(4);
    play_until([&] { return ann.state().players_ready_bid; });
    Person& bidder = at(ann.state().turn);
    bidder.plays = false;
    // The service takes the bid but the bidder does not hear so, and has to send it again. By the
    // time a reply gets through, the others have moved on, and applying its turn as news would put
    // the bidder behind them.
    bidder.divert("send_bid.php", 1, lost_reply);
    bidder.wait_for("Bid_Button");
    bidder.tap("Bid_Button");
    play_for(10s);
    EXPECT_TRUE(has_the_turn(bidder));
}

TEST_F(Race, ALateReplyToTrumpDoesNotSetTheTurnBack) {
    start(4);
    // Three passes leave one bidder, so from here on bidder() names the winner.
    play_until([&] { return std::ranges::count(ann.state().passed, true) == 3; });
    Person& winner = at(ann.state().bidder());
    winner.plays = false;
    // Two replies are lost, so the third attempt is the first to be answered, well after the
    // others have learned the trump.
    winner.divert("send_trump.php", 2, lost_reply);
    winner.wait_for("TrumpWidget");
    winner.tap("Spades");
    play_for(12s);
    // The winner has gone on to picking cards to pass. A late trump reply that put the turn back
    // would undo one of these two.
    EXPECT_TRUE(winner.state().canSelect);
    EXPECT_EQ(winner.state().turn, LocalSeat::user);
}

TEST_F(Race, ThePassBackWaitsUntilTheFirstPassHasStoppedMoving) {
    start(4, short_game);
    play_until([&] { return std::ranges::count(ann.state().passed, true) == 3; });
    // The seat next to the bidder belongs to the other team, so this client takes no part in the
    // passes and knows them from events alone.
    Person& bystander = at(next_seat(ann.state().bidder()));
    bystander.network.fail("m_check_in.php");
    // Long enough for both passes to be made while this client hears nothing. After the restore it
    // gets them in quick succession and must still show them one after the other.
    play_for(15s);
    bystander.network.restore("m_check_in.php");
    expect_hand_ends_in_step();
    // The log must hold the first pass with its card numbers directly before the last pass;
    // overlapping passes would break up this sequence.
    EXPECT_THAT(bystander.state().game_log.toStdString(),
                testing::ContainsRegex("Next Pass \nPassing: [0-9,]+ \nLast Pass"));
}

// The service reminds a bot master of a robot's turn after twenty seconds. These do not wait for that.

TEST_F(Race, AClientThatLearnsLateThatItIsBotMasterPlaysTheWaitingRobot) {
    seat(1);
    // The pulse fails from before the table opens, so that Ann cannot learn early that the robots
    // are hers to play.
    ann.network.fail("second_pulse.php");
    open_tables();
    play_until([&] { return ann.state().move_awaited && ann.state().turn != LocalSeat::user; });
    ann.network.restore("second_pulse.php");
    // Nine seconds are well short of the service's reminder, so an event by then comes from Ann's
    // client having noticed the waiting robot itself.
    play_for(9s);
    EXPECT_GT(ann.state().last_mid, 0);
}

TEST_F(Race, ARobotThatSitsDownWhileAMoveIsInFlightIsPlayed) {
    start(2, short_game);
    Person& bob = people[1];
    // Bob sits next after Ann. With at most two cards in the trick, hers is at most the third, so
    // it is Bob's turn in the same trick and not the start of another.
    play_until([&] { return ann.state().canDiscard && ann.state().trickcards.size() < 3; });
    const std::size_t played = ann.state().played_cards.size();
    ann.divert("send_trick.php", 1, lost_reply);
    bob.plays = false;
    play_for(1s);
    bob.player->leave();
    play_for(9s);
    // Ann's own card accounts for one more, so a second is needed to show that the robot in Bob's
    // seat has played: from 6 cards, 7 would not do but 8 does.
    EXPECT_GT(ann.state().played_cards.size(), played + 1);
}

TEST_F(Race, TheRobotTurnQueryIsDroppedOnceTheTableHasMovedOn) {
    start(1);
    play_until([&] {
        return ann.state().trump && ann.state().turn == LocalSeat::opponent1 && ann.state().move_awaited;
    });
    // The query gets this error until the test ends, so nothing but the table moving on can stop
    // the repeats.
    ann.network.reply_with("get_bot_turn.php", "<error>1</error>");
    ann.table().robots.ask_whose_turn();
    play_for(40s);
    // At least one query shows that it was asked at all. Forty seconds of repeating would give
    // many more than three.
    EXPECT_THAT(ann.sent("get_bot_turn.php"), SizeIs(AllOf(testing::Ge(1), testing::Le(3))));
}

TEST_F(Race, ARobotsMoveIsNotSentAgainOnceItHasComeBackAsAnEvent) {
    start(1, short_game);
    // Ann's client sends the robots' cards too, under their own user ids, so a payload that does
    // not start with hers is a robot's. The replies to these are lost, which leaves the event as
    // the only sign that the card was accepted.
    ann.network.plan = [&](const SentRequest& sent) {
        return sent.endpoint == "send_trick.php" && !sent.payload.startsWith(ann.ids())
                   ? lost_reply
                   : FakeNetwork::Journey();
    };
    expect_hand_ends_in_step();
    EXPECT_EQ(ann.state().error_count, 0);
}

struct Mismatch {
    const char* name;
    const char* endpoint;
    /// How many checks find everybody ready but the digests different before the table reloads; 0 when
    /// this barrier compares no digests.
    qsizetype checks_before_reload;
};

const Mismatch mismatches[] = {
    {"BeforeTheBidding", "check_ready_bid.php", 1},
    {"BeforeATrick", "check_ready_trick.php", 7},
    {"BetweenHands", "check_ready_hand.php", 0},
};

struct DigestsDiffer : OnlineTest, testing::WithParamInterface<Mismatch> {};

TEST_P(DigestsDiffer, AtTheBarrierSoonerOrLaterReloadTheTable) {
    const Mismatch& mismatch = GetParam();
    start(1);
    const auto checks = [&] { return ann.sent(mismatch.endpoint).size(); };
    // Differing digests do not matter at this barrier: a single check suffices and the client
    // loads the next hand. The first get_game.php came from opening the table, hence the wait for
    // two.
    if (mismatch.checks_before_reload == 0) {
        ann.falsify(mismatch.endpoint, "parity_matches", "0");
        play_until([&] { return ann.sent("get_game.php").size() == 2; });
        EXPECT_EQ(checks(), 1);
        EXPECT_THAT(ann.sent("request_sync.php"), IsEmpty());
        return;
    }
    // The service never hears these checks, so that it has told nobody of the next phase yet.
    ann.network.reply_with(mismatch.endpoint,
                           "<error>0</error><players_ready>4</players_ready>"
                           "<parity_matches>3</parity_matches><turn_id>0</turn_id><turn>1</turn>");
    // Four are ready but three digests match, so the client counts the failed checks: the first
    // one before the bidding, or the seventh before a trick, brings the reload.
    play_until([&] { return !ann.sent("request_sync.php").empty(); });
    EXPECT_EQ(checks(), mismatch.checks_before_reload);
    // The canned reply has to go first, or the reloaded table would meet the same mismatch again.
    // After that a single reload must carry the hand to its end.
    ann.network.restore(mismatch.endpoint);
    play_until([&] { return ann.state().hand_ended; });
    EXPECT_THAT(ann.sent("request_sync.php"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Barriers, DigestsDiffer, testing::ValuesIn(mismatches),
                         [](const auto& test) { return test.param.name; });

TEST_F(OnlineTest, ATrickCheckThatIsLostIsSentAgainWithItsNumber) {
    start(1);
    play_until([&] { return !ann.sent("check_ready_trick.php").empty(); });
    ann.divert("check_ready_trick.php", 1, FakeNetwork::Journey{.request_lost = true});
    // A lost request is still listed as sent, so the first entry from here on is the lost check.
    // If its number is 4, the three entries must read 4, 4 and 5: a repeat keeps the number and
    // the next check takes a new one.
    const qsizetype before = ann.sent("check_ready_trick.php").size();
    play_until([&] { return ann.sent("check_ready_trick.php").size() >= before + 3; });
    const QStringList checks = ann.sent("check_ready_trick.php").mid(before);
    const auto number = [](const QString& check) { return Common::get_xml_int(check, "s"); };
    EXPECT_EQ(number(checks[1]), number(checks[0]));
    EXPECT_EQ(number(checks[2]), number(checks[0]) + 1);
}

TEST_F(OnlineTest, ABiddingThatEndsBelowTheMinimumIsPlayedAtTheMinimum) {
    start(2);
    // Whoever passes last hears of it from its own reply; the other person gets the event.
    std::array<bool, 2> lowered{};
    for (int index = 0; index < 2; ++index) {
        Person& person = people[index];
        // The request still goes to the service and only the winning bid in its answer becomes 0,
        // so the game runs on. The flag stays set once raised, because later check-ins no longer
        // carry the bid.
        person.network.answer("m_check_in.php", [&person, &lowered, index](const SentRequest& sent) {
            static const QRegularExpression winning_bid(u"<cb>\\d+</cb>"_s);
            QString body = QString::fromUtf8(person.network.ask_service(sent).body);
            lowered[index] = lowered[index] || body.contains(winning_bid);
            return HttpReply{.body = body.replace(winning_bid, u"<cb>0</cb>"_s).toUtf8()};
        });
    }
    play_until([&] { return ann.state().trump && people[1].state().trump; });
    // Only the person who got the altered event can show the correction; the other heard the real
    // bid.
    Person& told = people[lowered[0] ? 0 : 1];
    ASSERT_TRUE(lowered[0] || lowered[1]);
    const LocalSeat winner = *told.state().high_bidder;
    // The event said 0, and the client has to raise that to the minimum of 20 in the state as well
    // as on the winner's panel.
    EXPECT_EQ(told.state().current_bid, 20);
    EXPECT_THAT(
        told.text(QString::fromUtf8(panel_names[winner]) + "Panel/NameDisplay/PlayerName").toStdString(),
        testing::EndsWith(" (20)"));
}

TEST_F(OnlineTest, AMoveAnsweredWithTheServicesOwnErrorIsSentAgain) {
    start(1, short_game);
    for (const char* endpoint :
         {"send_bid.php", "send_pass.php", "send_trump.php", "send_pass_cards.php", "send_trick.php"}) {
        ann.network.answer(endpoint, [this, endpoint](const SentRequest&) {
            // Restoring the endpoint from its own answer makes the error happen once, so the
            // repeat reaches the service. Robots' moves go through Ann's client as well, so each
            // of the five kinds is met within the hand.
            ann.network.restore(endpoint);
            return HttpReply{.body = "<error>9</error>"};
        });
    }
    expect_hand_ends_in_step();
    EXPECT_GE(ann.state().error_count, 5);
}

TEST_F(OnlineTest, ATamperedHandIsReloadedEvenIfTheFirstRequestForItIsLost) {
    start(2, short_game);
    Person& bob = people[1];
    play_until([&] { return bob.state().played_cards.size() == 8; });
    // Two tricks are complete at eight cards, so a barrier comes next. The swap is made in Bob's
    // memory alone and keeps both hands the same size, which leaves the digest to give it away.
    std::swap(bob.state().hands[LocalSeat::user].back(), bob.state().hands[LocalSeat::partner].back());
    bob.divert("request_sync.php", 1, lost_request);

    play_until([&] { return bob.state().played_cards.size() == 9; }, 1min);
    EXPECT_THAT(bob.sent("request_sync.php"), SizeIs(2));
    EXPECT_EQ(bob.state().my_parity, ann.state().my_parity);
    // The reload was wanted here, but expect_hand_ends_in_step() accepts no request_sync.php, so
    // the record has to start afresh.
    ann.network.sent.clear();
    bob.network.sent.clear();
    expect_hand_ends_in_step();
}

TEST_F(OnlineTest, ACardAlreadyPlayedOrOneForAFullTrickIsIgnored) {
    start(1, short_game);
    const auto card_event = [](CardValue card) { return u"<trick><card>%1</card></trick>"_s.arg(card.id); };
    play_until([&] { return ann.state().trickcards.size() == 4; });
    // The card is one the partner still holds, so it can be turned down only because the trick
    // already has four cards.
    slip_in(ann, card_event(ann.state().hands[LocalSeat::partner].front()));
    EXPECT_THAT(ann.state().played_cards, SizeIs(4));

    play_until([&] { return ann.state().canDiscard; });
    const Cards played = ann.state().played_cards;
    slip_in(ann, card_event(played.front()));
    EXPECT_EQ(ann.state().played_cards, played);
    expect_hand_ends_in_step();
}

TEST_F(OnlineTest, TheNextPersonTakesOverTheRobotsWhenTheBotMasterLeavesOnItsTurn) {
    start(2, short_game);
    Person& bob = people[1];
    play_until([&] { return ann.state().canDiscard; });
    // Ann must stop playing before she leaves, or the next step would still drive a player who is
    // no longer at the table. Her later absence is also why this test does not compare the tables
    // at the end.
    ann.plays = false;
    ann.player->leave();
    play_until([&] { return bob.state().im_bot_master; }, 5s);
    play_until([&] { return bob.state().hand_ended; }, 3min);
    // The turn was Ann's when she left, so Bob's client has to ask the service whose move it now
    // is.
    EXPECT_THAT(bob.sent("get_bot_turn.php"), testing::Not(IsEmpty()));
    EXPECT_EQ(ann.scene(), "Menu");
}

} // namespace
} // namespace meldhaven
