/*
 * Covers the moves that a person makes by hand and those the client makes when time runs out. Most
 * tests bring Ann to a decision, let the clock run with or without a tap, and then compare what
 * her client sent with what was due. The waits are tuned to the client's time limits, so changing
 * a limit means changing them too.
 */
#include "foundation/card_list.h"
#include "online_testing.h"
#include "rules/computer_trump.h"

namespace meldhaven {
namespace {

struct UsersTurn : OnlineTest {
    /// Ann outbids three robots.
    void win_the_bidding() { outbid_robots(60, short_game); }

    Cards& hand() { return ann.state().hands[LocalSeat::user]; }
    void tap(CardValue card) { ann.tap(u"Card_%1"_s.arg(card.id)); }
    // Ann's client also sends the robots' moves, so her own have to be picked out by her ids.
    QStringList own(const char* endpoint) { return ann.sent(endpoint).filter(ann.ids()); }
};

TEST_F(UsersTurn, AnUnansweredBidIsCountedDownAndPassed) {
    start(1);
    play_until([&] { return ann.is_asked_to_bid(); });
    Picture& dial = ann.table().view.seats[LocalSeat::user].Dial;
    // The dial is half empty after 7.5 s, which makes the limit 15 s. At 11.1 s the 3.9 s left
    // show as 4, and at 15.1 s time is up but the pass goes out a little later.
    ann.wait(7.5s);
    EXPECT_EQ(ann.directions(), "Your Bid...");
    EXPECT_TRUE(dial.shown());
    EXPECT_NEAR(dial.property("fillAmount").toDouble(), 0.5, 0.02);
    ann.wait(3.6s);
    EXPECT_EQ(ann.directions(), "Time is running out...\n(4)");
    EXPECT_THAT(ann.audio.played, Contains(Sound::TimerSound));
    ann.wait(4s);
    EXPECT_EQ(ann.directions(), "Time's up!");
    EXPECT_FALSE(dial.shown());
    EXPECT_THAT(own("send_pass.php"), IsEmpty());
    ann.wait(0.7s);
    // The number has moved on with the pass, so the one that was sent is one less.
    EXPECT_THAT(own("send_pass.php"),
                ElementsAre(ann.ids() + u"<s>%1</s>"_s.arg(ann.state().send_bid_seq - 1)));
    EXPECT_EQ(ann.text("PlayerPanel/NameDisplay/PlayerName"), "Ann (P)");
}

TEST_F(UsersTurn, ATapJustBeforeTheAutomaticMoveIsTheOnlyMove) {
    win_the_bidding();
    // A suit that the computer would not choose, so that the result tells the tap from the
    // automatic move.
    const Suit other = choose_trump(hand()) == Suit::Clubs ? Suit::Hearts : Suit::Clubs;
    ann.wait(20.2s);
    ASSERT_EQ(ann.directions(), "Time's up!");
    ann.tap(suit_name(other));
    ann.wait(1s);
    EXPECT_EQ(ann.state().trump, other);
    EXPECT_THAT(own("send_trump.php"), ElementsAre(ann.ids() + u"<trump>%1</trump>"_s.arg(suit_name(other))));
}

TEST_F(UsersTurn, WhenTimeRunsOutTrumpIsNamedAndFourPickedCardsArePassed) {
    win_the_bidding();
    const Suit best = choose_trump(hand());
    play_until([&] { return ann.state().canSelect; }, 30s);
    EXPECT_EQ(ann.state().trump, best);

    // Picked out of hand order on purpose: the cards must be sent in the order of the taps.
    const Cards picked{hand()[3], hand()[0], hand()[9], hand()[15]};
    std::ranges::for_each(picked, [&](CardValue card) { tap(card); });
    ann.wait(31s);
    EXPECT_THAT(own("send_pass_cards.php"),
                ElementsAre(ann.ids() + u"<cards>%1</cards>"_s.arg(Common::Card_List_CSV(picked))));
}

TEST_F(UsersTurn, AnIncompleteSelectionGivesWayToTheComputersChoice) {
    win_the_bidding();
    play_until([&] { return ann.state().canSelect; }, 30s);
    // Worked out beforehand, because the hand changes once the cards are passed.
    const Cards choice = online::cards_to_pass(ann.state(), LocalSeat::user);
    const CardValue best_trump = hand().front();
    tap(best_trump);
    ann.wait(31s);
    EXPECT_THAT(own("send_pass_cards.php"),
                ElementsAre(ann.ids() + u"<cards>%1</cards>"_s.arg(Common::Card_List_CSV(choice))));
    EXPECT_FALSE(ann.table().view.cards[best_trump].highlighted());
}

TEST_F(UsersTurn, EachCardGetsItsFullTimeAndAGreyedCardDoesNothing) {
    start(1, short_game);
    const auto has_greyed_card = [&] {
        return ann.state().legal_cards(LocalSeat::user).size() < hand().size();
    };
    // More than four cards means that the first trick is over, so the clock has run for an earlier
    // card and must have started anew. A greyed card has to exist for the tap below.
    play_until(
        [&] { return ann.state().canDiscard && ann.state().played_cards.size() > 4 && has_greyed_card(); });
    const std::size_t held = hand().size();
    const CardValue automatic = online::card_to_play(ann.state(), LocalSeat::user);
    tap(*std::ranges::find_if(hand(),
                              [&](CardValue card) { return !ann.table().view.cards[card].isenabled(); }));

    // The tap on the greyed card must neither play it nor restart the clock: the automatic card is
    // due between 12.6 and 12.8 s.
    ann.wait(12.6s);
    EXPECT_THAT(hand(), SizeIs(held));
    ann.wait(0.2s);
    EXPECT_EQ(ann.state().played_cards.back(), automatic);
}

TEST_F(UsersTurn, ALeadWaitsUntilEveryClientHasReachedTheTrick) {
    start(1);
    play_until([&] { return ann.state().canDiscard && ann.state().trickcards.empty(); });
    // Three of four are ready, so Ann's lead appears on her own table at once but is held back
    // from the service until the true count returns.
    ann.network.reply_with("check_trick_start.php", "<error>0</error><players_ready>3</players_ready>");
    const qsizetype cards_sent = own("send_trick.php").size();
    tap(hand().front());
    ann.wait(3s);
    EXPECT_THAT(ann.state().trickcards, SizeIs(1));
    EXPECT_THAT(own("send_trick.php"), SizeIs(cards_sent));
    ann.network.restore("check_trick_start.php");
    ann.wait(1s);
    EXPECT_THAT(own("send_trick.php"), SizeIs(cards_sent + 1));
}

} // namespace
} // namespace meldhaven
