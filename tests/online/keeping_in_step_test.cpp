// Late, lost and stray messages. Each case leaves a table stalled or astray unless the client guards against
// it.
#include "online_testing.h"

namespace meldhaven {
namespace {

struct Mishap {
    const char* name;
    int people;
    const char* endpoint;
    /// How many of Ann's requests to it take the journey.
    int count;
    FakeNetwork::Journey journey;
};

constexpr int all = 1000;
constexpr FakeNetwork::Journey lost_request{.request_lost = true};
constexpr FakeNetwork::Journey lost_reply{.reply_lost = true};

const Mishap mishaps[] = {
    {"HandRequestLost", 2, "get_game.php", 1, lost_request},
    {"OthersBidBeforeTheBarrierHasPassedHere", 4, "check_ready_bid.php", 4, lost_reply},
    {"OthersMoveBeforeABidIsAnswered", 4, "send_bid.php", 2, lost_reply},
    {"OthersMoveBeforeAPassIsAnswered", 4, "send_pass.php", 2, lost_reply},
    {"TheBotMasterLearnsOfItsRoleLate", 1, "second_pulse.php", 4, lost_request},
    {"ARobotsCardComesBackBeforeItIsAnswered", 1, "send_trick.php", 12, lost_reply},
    {"ARobotPassesBeforeTheMoveAheadHasArrived", 1, "send_pass_cards.php", 1, lost_request},
    {"TheLeadComesBeforeTheBarrierHasPassedHere", 4, "check_ready_trick.php", 6, lost_reply},
    {"NoParityReportArrives", 2, "send_parity.php", all, lost_request},
};

struct AfterAMishap : OnlineTest, testing::WithParamInterface<Mishap> {};

TEST_P(AfterAMishap, TheHandEndsAlikeForEverybody) {
    seat(GetParam().people, short_game);
    ann.divert(GetParam().endpoint, GetParam().count, GetParam().journey);
    open_tables();
    expect_hand_ends_in_step();
}

INSTANTIATE_TEST_SUITE_P(Messages, AfterAMishap, testing::ValuesIn(mishaps),
                         [](const auto& test) { return test.param.name; });

TEST_F(OnlineTest, AClientThatFallsBehindPlaysTheMissedMovesOutInOrder) {
    start(4, short_game);
    play_until([&] { return ann.state().trump.has_value(); });
    Person& bystander = people[seat_number(next_seat(ann.state().bidder())) - 1];
    bystander.divert("m_check_in.php", 6, lost_request);
    bystander.state().polling_interval = 0.05s;
    expect_hand_ends_in_step();
}

TEST_F(OnlineTest, AMoveAnsweredWithTheServicesOwnErrorIsSentAgain) {
    start(1, short_game);
    for (const char* endpoint :
         {"send_bid.php", "send_pass.php", "send_trump.php", "send_pass_cards.php", "send_trick.php"}) {
        ann.network.answer(endpoint, [this, endpoint](const SentRequest&) {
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
    std::swap(bob.state().hands[LocalSeat::user].back(), bob.state().hands[LocalSeat::partner].back());
    bob.divert("request_sync.php", 1, lost_request);

    play_until([&] { return bob.state().played_cards.size() == 9; }, 1min);
    EXPECT_THAT(bob.sent("request_sync.php"), SizeIs(2));
    EXPECT_EQ(bob.state().my_parity, ann.state().my_parity);
    ann.network.sent.clear();
    bob.network.sent.clear();
    expect_hand_ends_in_step();
}

TEST_F(OnlineTest, ACardAlreadyPlayedOrOneForAFullTrickIsIgnored) {
    start(1, short_game);
    const auto card_event = [](CardValue card) { return u"<trick><card>%1</card></trick>"_s.arg(card.id); };
    play_until([&] { return ann.state().trickcards.size() == 4; });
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
    ann.plays = false;
    ann.player->leave();
    play_until([&] { return bob.state().im_bot_master; }, 5s);
    play_until([&] { return bob.state().hand_ended; }, 3min);
    EXPECT_THAT(bob.sent("get_bot_turn.php"), testing::Not(IsEmpty()));
    EXPECT_EQ(ann.scene(), "Menu");
}

} // namespace
} // namespace meldhaven
