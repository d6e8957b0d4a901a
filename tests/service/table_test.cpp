/*
 * Checks the rules of the table: the auction, the passing of cards, the tricks, the barriers
 * between the phases, and resync, chat and dealing. Most tests let ScriptedGame bring the game to
 * a phase and then send single requests by hand, out of turn, twice or with old numbers. Such
 * requests bypass the script's own bookkeeping, so its hands and turn stay as they were and later
 * steps still fit. Where the script goes on after a refusal, it also shows that the refused
 * request changed nothing.
 */
#include "foundation/card_list.h"
#include "service/scripted_game.h"

namespace meldhaven::service {
namespace {

using enum LocalSeat;
using TableTest = ServiceTest;

// players_ready counts the seats that have reported and parity_matches those that do not
// contradict the asker. Either one can lag behind, so both have to be 4.
bool passes(const Answer& barrier) {
    return barrier.number("players_ready") == 4 && barrier.number("parity_matches") == 4;
}

TEST(WholeGame, EndsTheSameWhenEveryRequestIsSentTwice) {
    int surrenders = 0;
    int claims = 0;
    for (const int seed : {1, 2, 3, 4}) {
        const bool double_deck = seed % 2 == 0;
        // Each run builds its own harness from the same seed, so both see the same shuffles. The
        // copies are set only after the game has been created, which leaves sign-up and joining
        // single.
        const auto play = [&](int copies) {
            Harness harness(seed);
            ScriptedGame game(harness, harness.sign_up_several(4), rule_tags(double_deck));
            harness.copies = copies;
            game.play_to_end();
            surrenders += game.surrenders;
            claims += game.claims;
            // The statistics are added to what each seat has heard, so a result that was counted
            // twice would show up as a difference.
            for (const LocalSeat seat : all_seats)
                game.heard[seat] << harness.stats(game.user_ids[seat]).body;
            return game.heard;
        };
        EXPECT_TRUE(play(1) == play(2));
    }
    EXPECT_GT(surrenders, 0) << "choose seeds that cover a surrender";
    EXPECT_GT(claims, 0) << "choose seeds that cover a claim";
}

TEST_F(TableTest, RepeatsFromTheLastHandAreAnsweredAsBeforeAndChangeNothing) {
    ScriptedGame game(*this, sign_up_several(2), rule_tags(false, 1000));
    std::vector<std::pair<const char*, Tags>> sent;
    // Records every send_ request of the first hand except the parities, with the tags it carried.
    before_request = [&](const char* endpoint, const Tags& tags) {
        if (QByteArrayView(endpoint).startsWith("send_") && !QByteArrayView(endpoint).endsWith("parity"))
            sent.emplace_back(endpoint, tags);
    };
    game.play_to_melds();
    game.play_tricks();
    game.pass_hand_barrier();
    // Recording has to stop here, or the second hand's own reports would join the list that is
    // replayed below.
    before_request = nullptr;

    game.fetch_hand();
    // The replay starts when the second hand's bidding is open, where an old bid or pass could do
    // harm if it were taken for a new one.
    game.pass_bid_barrier();
    for (const auto& [endpoint, tags] : sent)
        EXPECT_EQ(code(endpoint, tags), 0) << endpoint;
    EXPECT_TRUE(game.poll(user).empty());

    // Neither the old cards nor the old reports may count in this hand.
    game.run_auction();
    game.name_trump();
    game.exchange_cards();
    // Nobody has reported for a trick in this hand yet. A barrier that passes here would have
    // counted the first hand's reports.
    EXPECT_FALSE(passes(game.check_trick(user)));
    game.play_tricks();
    game.pass_hand_barrier();
    game.fetch_hand();
}

TEST_F(TableTest, AuctionSkipsPassedSeatsAndRefusesWrongBids) {
    ScriptedGame game(*this, sign_up_several(4));
    game.fetch_hand();
    // Fixed at the start, as the offsets below count from the first bidder. Requests sent by hand
    // do not move game.turn.
    const LocalSeat first = game.turn;
    const auto bid = [&](int offset, int amount) {
        return game.send("send_bid", seat_after(first, offset), {{"bid", amount}, {"s", ++game.bid_number}});
    };
    const auto pass = [&](int offset) {
        return game.send("send_pass", seat_after(first, offset), {{"s", ++game.bid_number}});
    };

    EXPECT_EQ(bid(0, 20).code(), 1) << "before the barrier";
    game.pass_bid_barrier();
    EXPECT_EQ(bid(1, 20).code(), 1) << "out of turn";
    EXPECT_EQ(bid(0, 19).code(), 1) << "below the minimum";
    EXPECT_EQ(game.send("send_trump", first, {{"trump", "Hearts"}}).code(), 1) << "out of phase";
    EXPECT_EQ(pass(0).code(), 0);
    EXPECT_EQ(bid(1, 21).code(), 0) << "off the increment";
    EXPECT_EQ(bid(2, 21).code(), 1) << "no higher";
    EXPECT_EQ(bid(2, 22).code(), 0);
    // The first seat has passed and the one after it holds 21, so the turn skips offset 0 and goes
    // to offset 1.
    EXPECT_EQ(pass(3).number("next_turn"), seat_number(seat_after(first, 1)));
    EXPECT_EQ(pass(1).number("passed"), 3);

    const auto events = game.poll(first);
    // The first seat hears the two bids and the two later passes. Its own pass and the refused
    // requests must not appear.
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].number("amount"), 21);
    EXPECT_EQ(events[0].section("bid").number("pos"), seat_number(seat_after(first, 1)));
    EXPECT_EQ(events[3].section("pass").number("cb"), 22);
    EXPECT_EQ(events[3].section("pass").number("next_turn"), seat_number(seat_after(first, 2)));
}

TEST_F(TableTest, ThreePassesLeaveTheDealerWithTheMinimumBid) {
    ScriptedGame game(*this, sign_up_several(4));
    game.fetch_hand();
    game.pass_bid_barrier();
    // The turn is not moved between the passes, so the offsets reach three different seats. All of
    // them use number 1, which shows that a number marks a repeat only within one seat.
    for (const int offset : {0, 1, 2})
        game.send("send_pass", seat_after(game.turn, offset), {{"s", 1}});
    const LocalSeat dealer = previous_seat(game.turn);
    // The dealer has sent nothing, yet the third pass gives it the turn and the bid.
    const Answer last = game.poll(dealer).back().section("pass");
    EXPECT_EQ(last.number("next_turn"), seat_number(dealer));
    EXPECT_EQ(last.number("cb"), 20);
}

TEST_F(TableTest, RefusesCardsThatAreNotHeldOrNotLegal) {
    ScriptedGame game(*this, sign_up_several(4));
    game.fetch_hand();
    game.pass_bid_barrier();
    game.run_auction();
    game.name_trump();
    const Cards own = game.hands[game.turn];
    const CardValue foreign = game.hands[next_seat(game.turn)][0];
    // The three hands fail for different reasons: one card too few, the same card twice, and a
    // card from another seat.
    for (const Cards& cards : {Cards{own[0], own[1], own[2]}, Cards{own[0], own[1], own[2], own[2]},
                               Cards{own[0], own[1], own[2], foreign}})
        EXPECT_EQ(game.send("send_pass_cards", game.turn, {{"cards", Common::Card_List_CSV(cards)}}).code(),
                  1);
    game.exchange_cards();
    game.pass_trick_barrier();
    game.play_card();

    // Without at least one held card that may not be played, the loop would check only cards of
    // other seats.
    ASSERT_LT(game.legal_cards().size(), game.hands[game.turn].size());
    for (const CardValue card : deck(false)) {
        if (!contains(game.legal_cards(), card)) {
            EXPECT_EQ(game.send("send_trick", game.turn, {{"card", card.id}}).code(), 1) << card.id;
        }
        // The next seat is refused every card, its own included, because it is not on turn.
        EXPECT_EQ(game.send("send_trick", next_seat(game.turn), {{"card", card.id}}).code(), 1) << card.id;
    }
    // After all the refusals a legal card is still accepted.
    game.play_card();
}

TEST_F(TableTest, BidBarrierComparesParitiesAndKeepsPassingUntilTheSecondCardPass) {
    ScriptedGame game(*this, sign_up_several(3));
    game.fetch_hand();
    const int first_bidder = seat_number(game.turn);
    const auto check = [&] { return game.send("check_ready_bid", user, {{"p", "right"}}); };
    for (const LocalSeat seat : game.people())
        game.send("send_bid_ready", seat);
    game.send("send_parity", user, {{"p", "right"}});
    game.send("send_parity", opponent1, {{"p", "wrong"}});
    EXPECT_EQ(check().number("players_ready"), 4);
    // Three people and a robot are seated. Only the wrong parity lowers the count: partner, whose
    // parity never arrived, and the robot count as matching.
    EXPECT_EQ(check().number("parity_matches"), 3);

    // The third person's report is lost for good.
    game.send("send_parity", opponent1, {{"p", "right"}});
    // The later report replaces the wrong one, and partner's missing report does not hold up the
    // game.
    EXPECT_TRUE(passes(check()));
    game.run_auction();
    game.name_trump();
    EXPECT_TRUE(passes(check()));
    // Even after the auction the barrier answers with the seat that opened the bidding, so a slow
    // client gets the same answer as the others.
    EXPECT_EQ(check().number("turn"), first_bidder);
    game.exchange_cards();
    EXPECT_FALSE(passes(check()));
}

TEST_F(TableTest, TrickChecksSurviveLostAndLateCopies) {
    ScriptedGame game(*this, sign_up_several(2));
    game.play_to_melds();
    const auto again = [&](LocalSeat seat, int number) {
        return game.send("check_ready_trick", seat, {{"p", "same"}, {"s", number}});
    };
    const auto lead = [&] {
        return game.send("send_trick", game.turn, {{"card", game.hands[game.turn][0].id}});
    };

    // This is user's check number 1, made before any report. Its failed answer is the one that the
    // late copies below must get again.
    EXPECT_FALSE(passes(game.check_trick(user)));
    game.report_trick_ready();
    EXPECT_EQ(game.check_trick(opponent1, u"wrong"_s).number("parity_matches"), 3);
    EXPECT_TRUE(passes(game.check_trick(opponent1)));
    EXPECT_FALSE(passes(again(user, 1))) << "a late copy gets the old answer";
    // The two robots and opponent1 make 3. user has reported too, but has not yet received a
    // passing answer.
    EXPECT_EQ(game.send("check_trick_start", opponent1, {{"t", 0}}).number("players_ready"), 3);
    EXPECT_EQ(lead().code(), 1) << "one client does not know of the trick yet";

    EXPECT_TRUE(passes(game.check_trick(user)));
    // Number 2 is user's latest check and number 1 an older one. Each keeps its own answer,
    // whatever has happened since.
    EXPECT_TRUE(passes(again(user, 2))) << "a retry gets the answer it missed";
    EXPECT_FALSE(passes(again(user, 1)));

    for (int card = 0; card < 3; ++card)
        game.play_card();
    game.send("send_trick_ready", user, {{"s", 2}});
    // Only the first barrier has passed, so 2 is the next number and 3 is too far ahead.
    EXPECT_EQ(game.send("send_trick_ready", opponent1, {{"s", 3}}).code(), 1);
    EXPECT_FALSE(passes(game.check_trick(user))) << "the fourth card is missing";
    game.play_card();
    // Number 1 belongs to the barrier that is over, so opponent1 still counts as missing. Only its
    // report with number 2 below opens the next trick.
    game.send("send_trick_ready", opponent1, {{"s", 1}});
    EXPECT_FALSE(passes(game.check_trick(user)));
    EXPECT_FALSE(passes(game.check_trick(opponent1))) << "the late report was for the first barrier";
    game.send("send_trick_ready", opponent1, {{"s", 2}});
    // The fourth card completed the trick, so the turn is the winner's.
    EXPECT_EQ(game.check_trick(opponent1).number("turn"), seat_number(game.turn));
    EXPECT_TRUE(passes(game.check_trick(user)));
}

TEST_F(TableTest, HandBarrierNeedsTheScoresAndDealsOnce) {
    ScriptedGame game(*this, sign_up_several(2), rule_tags(false, 1000));
    const auto ready = [&] {
        return game.send("check_ready_hand", user, {{"p", "same"}}).number("players_ready");
    };
    const Answer first_hand = game.send("get_game", user);
    game.play_to_melds();
    game.play_tricks();
    for (const LocalSeat seat : game.people())
        game.send("send_hand_ready", seat);
    // Both people are ready, but no score has arrived.
    EXPECT_LT(ready(), 4);
    // One person's report is enough. fetch_hand below still expects the scores that were counted
    // locally, whatever numbers are sent here.
    game.send("send_hand_finish", user, {{"team1_score", 0}, {"team2_score", 0}});
    EXPECT_EQ(ready(), 4);

    const Answer second_hand = game.send("get_game", user);
    EXPECT_NE(second_hand.text("deck"), first_hand.text("deck"));
    // The deal moves on by one seat, and from 4 back to 1.
    EXPECT_EQ(second_hand.number("dealer"), first_hand.number("dealer") % 4 + 1);
    // The hand barrier keeps passing after the new deal, so that a client that asks late can
    // follow. It closes once the new bid barrier has been passed.
    EXPECT_EQ(ready(), 4) << "for the slower client";
    // Asking again must not deal again, so both clients get the same hand.
    EXPECT_EQ(game.send("get_game", opponent1).body, second_hand.body);
    game.fetch_hand();
    game.pass_bid_barrier();
    EXPECT_LT(ready(), 4);
}

TEST_F(TableTest, ResyncGivesTheHandsInTheOrderThatClientsHoldThem) {
    ScriptedGame game(*this, sign_up_several(4));
    game.play_to_melds();
    game.pass_trick_barrier();
    for (int card = 0; card < 4; ++card)
        game.play_card();

    const Answer sync = game.send("request_sync", partner);
    EXPECT_EQ(sync.number("turn"), seat_number(game.turn));
    for (const LocalSeat seat : all_seats) {
        const int number = seat_number(seat);
        // The order matters here, not just the cards: the text has to equal the local hand, where
        // passed cards stand at the end.
        EXPECT_EQ(sync.text(u"hand%1"_s.arg(number)), Common::Card_List_CSV(game.hands[seat]));
        EXPECT_EQ(sync.number(u"meld_points%1"_s.arg(number)), game.melds[seat]);
        // One full trick has been played. Its points belong to the winner, who is on turn now, and
        // all other seats have none.
        EXPECT_EQ(sync.number(u"trick_points%1"_s.arg(number)),
                  seat == game.turn ? trick_points(game.trick, false, false) : 0);
    }
}

TEST_F(TableTest, ChatReachesTheOthersOnly) {
    ScriptedGame game(*this, sign_up_several(2));
    // The curly apostrophe and the bar have to arrive unchanged.
    game.send("send_chat", opponent1, {{"chat", u"Can’t win | them all"}});
    EXPECT_TRUE(game.poll(opponent1).empty());
    const Answer chat = game.poll(user).at(0).section("chat");
    EXPECT_EQ(chat.number("pos"), 2);
    EXPECT_EQ(chat.text("text"), u"Can’t win | them all"_s);
}

TEST_F(TableTest, EverySeatIsDealtEveryCardEquallyOften) {
    // A seat gets a given card in one deal out of four, so 100 times in 400. The standard
    // deviation is the root of 400 * 0.25 * 0.75, about 8.7.
    constexpr int deals = 400;
    const std::vector<Account> host{sign_up(u"Host"_s)};
    std::map<std::pair<LocalSeat, int>, int> counts;
    for (int deal = 0; deal < deals; ++deal) {
        ScriptedGame game(*this, host);
        game.fetch_hand();
        for (const LocalSeat seat : all_seats)
            for (const CardValue card : game.hands[seat])
                ++counts[{seat, card.id}];
    }
    // 40 is more than four and a half standard deviations.
    EXPECT_EQ(counts.size(), 4U * 48);
    // A card that a seat never got would have no entry and escape this loop. The check for 4 * 48
    // = 192 entries covers that.
    for (const auto& [place, count] : counts)
        EXPECT_NEAR(count, deals / 4, 40);
}

} // namespace
} // namespace meldhaven::service
