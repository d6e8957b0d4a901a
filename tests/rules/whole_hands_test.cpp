/*
 * Plays complete computer hands from a fixed random seed and checks them in two ways. One test
 * replays each hand against the rules of exchange, meld, legal play and scoring, while the other
 * reduces the bids, passes and cards to a single digest. Both draw on for_each_hand, so its loops,
 * ranges and order of random calls determine what is tested.
 */
#include "foundation/card_list.h"
#include "foundation/common.h"
#include "foundation/random.h"
#include "self_play/self_play.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// Plays seeded hands in both decks, under every setting that shapes a hand, offline and online.
void for_each_hand(int hands_per_setting, auto check) {
    // The filter applies to the whole process and stays in force after the loop.
    QLoggingCategory::setFilterRules(u"meldhaven.rules.debug=false"_s);
    // All settings share one generator. An added or moved draw changes the later hands and with
    // them the digest.
    Random random(2024);
    // There are 2 * 3 * 2 * 2 = 24 combinations, so 100 hands each means 2400. After a failure the
    // inner loop runs no further hands in any combination.
    for (const bool double_deck : {false, true})
        for (const ThrowHigher higher : {ThrowHigher::off, ThrowHigher::on, ThrowHigher::when_trump_led})
            for (const bool marriage : {false, true})
                for (const bool online : {false, true})
                    for (int i = 0; i < hands_per_setting && !testing::Test::HasFailure(); ++i) {
                        GameRules rules = with_deck({.must_throw_higher = higher}, double_deck);
                        rules.trump_marriage = marriage;
                        // The upper end of a range is excluded: the minimum bid moves by -5 to 14
                        // and the increment lies between 1 and 5.
                        rules.min_bid += random.range(-5, 15);
                        rules.bid_increment = random.range(1, 6);
                        rules.min_trick_points = random.range(0, 8);
                        const SelfPlaySetup setup = random_setup(rules, online, random);
                        check(setup, play_hand(setup));
                    }
}

void expect_four_different_cards_of(const Cards& pass, const Cards& giver) {
    EXPECT_EQ(pass.size(), 4U);
    // Membership alone would accept the same card passed twice.
    EXPECT_EQ(Common::removeDuplicates(pass), pass);
    for (const CardValue card : pass)
        EXPECT_TRUE(contains(giver, card));
}

// Replays the cards in order on a copy of the hands, starting with the high bidder, who must
// exist. An empty list of played cards passes.
void expect_legal_play(const PlayedHand& hand, const GameRules& rules) {
    Hands hands = hand.hands;
    LocalSeat turn = *hand.auction.high_bidder;
    Cards trick;
    for (const CardValue card : hand.played) {
        // Legality is judged before the card leaves the hand, since the rest of the hand decides
        // whether a player could have followed suit.
        EXPECT_TRUE(contains(legal_tricks(hands[turn], trick, hand.trump, rules.must_throw_higher), card));
        std::erase(hands[turn], card);
        trick.push_back(card);
        // After the fourth card, turn is still the seat that played last, as who_won_trick
        // expects, and the exchange empties the trick for the winner's lead.
        turn = trick.size() < 4 ? next_turn(turn) : who_won_trick(std::exchange(trick, {}), turn, hand.trump);
    }
}

TEST(WholeHands, KeepToTheRules) {
    for_each_hand(100, [](const SelfPlaySetup& setup, const PlayedHand& hand) {
        const bool double_deck = setup.rules.double_deck;
        const LocalSeat bidder = *hand.auction.high_bidder;
        expect_four_different_cards_of(hand.given, setup.dealt[partner_of(bidder)]);
        // The bidder chooses what to return from the dealt cards plus the four received, so a card
        // may go straight back.
        Cards enlarged = setup.dealt[bidder];
        enlarged.insert(enlarged.end(), hand.given.begin(), hand.given.end());
        expect_four_different_cards_of(hand.returned, enlarged);

        for (const PlayerMeldClass& melds : hand.melds) {
            int sum = 0;
            for (const auto& row : MeldTallyClass::Meld_Breakdown(melds.meldcards, hand.trump, double_deck))
                sum += row.points;
            EXPECT_EQ(sum, melds.points);
        }

        expect_legal_play(hand, setup.rules);
        // A surrendered hand is not played out, so its trick points need not add up to the full 25
        // or 50.
        if (hand.score.outcome != HandOutcome::surrendered) {
            EXPECT_EQ(hand.points[Team::user].tricks + hand.points[Team::opponents].tricks,
                      double_deck ? 50 : 25);
        }
    });
}

// Any change to a bid, a pass or a played card changes this digest. Renew it only when that is meant.
TEST(WholeHands, PlayAsTheyAlwaysHave) {
    Payload story;
    // The digest covers 24 * 40 = 960 hands.
    for_each_hand(40, [&](const SelfPlaySetup&, const PlayedHand& hand) {
        story.add("bidder", seat_number(*hand.auction.high_bidder))
            .add("bid", hand.auction.current_bid)
            .add("trump", suit_name(hand.trump))
            .add("given", Common::Card_List_CSV(hand.given))
            .add("returned", Common::Card_List_CSV(hand.returned))
            .add("played", Common::Card_List_CSV(hand.played))
            .add("bidders", hand.score.bidders)
            .add("defenders", hand.score.defenders);
    });
    EXPECT_EQ(Common::Md5Sum(story.text()).toStdString(), "5a93b109f2b116f5beaee36557148322");
}

} // namespace
} // namespace meldhaven
