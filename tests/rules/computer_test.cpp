/*
 * Pins down the computer players' decisions with tables of hands written as text, rank before suit
 * and T for ten. The tests follow the course of a hand: character traits, trump choice, bid limits
 * and bids, the exchange of four cards in both directions, and the play of a trick. Results depend
 * on the order in which cards are chosen, because the expected text lists them in that order.
 */
#include "foundation/card_text.h"
#include "rules/computer_bidding.h"
#include "rules/computer_exchange.h"
#include "rules/computer_play.h"
#include "rules/computer_trump.h"

#include <gtest/gtest.h>

namespace meldhaven {
namespace {

using enum LocalSeat;
using enum Suit;

// An empty optional is how computer_bid reports a pass.
constexpr std::optional<int> passes;

// The same name can give other traits in the partner's seat, and an unknown name falls back to the
// default Traits.
TEST(Characters, SomePlayDifferentlyAsThePartner) {
    EXPECT_EQ(character_traits(u"Tamsel", opponent2), (Traits{1, 2, 3}));
    EXPECT_EQ(character_traits(u"Tamsel", partner), (Traits{3, 1, 2}));
    EXPECT_EQ(character_traits(u"Wrenna", partner), (Traits{2, 3, 3}));
    EXPECT_EQ(character_traits(u"Nobody", partner), Traits{});
    EXPECT_EQ(character_name({}).toStdString(), "Daxon");
}

// In the first hand Clubs hold a full run of five and beat six Spades. The second hand has a run
// in both Hearts and Spades, and there choose_trump and likely_trump settle on different suits, as
// they do in the third. A caller therefore can't use one in place of the other.
TEST(ComputerTrump, RunsComeBeforeLengthAndAces) {
    const struct {
        const char* hand;
        Suit named, likely;
        int trick_points;
    } cases[] = {
        {"AC TC KC QC JC 9S 9S JS JS QS AS", Clubs, Clubs, 15},
        {"AH TH KH QH JH AS TS KS QS JS", Hearts, Spades, 15},
        {"AS 9S 9S JS AH KH QH JH", Spades, Hearts, 10},
        {"KH QH JH 9H KD QD JD 9D", Diamonds, Diamonds, 3},
        {"AC AC TC 9C 9C JC JC AS AH", Clubs, Clubs, 20},
        {"AC AC 9C 9C JC", Clubs, Clubs, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_trump(cards(c.hand)), c.named) << c.hand;
        EXPECT_EQ(likely_trump(cards(c.hand)), c.likely) << c.hand;
        EXPECT_EQ(predicted_trick_points(cards(c.hand)), c.trick_points) << c.hand;
    }
}

TEST(ComputerBidding, LimitsDependOnTheSeat) {
    // All four seats get the same cards and traits, so any difference between the limits comes
    // from the seat.
    const auto limits = [](const char* hand, const GameRules& rules, Traits traits) {
        const Cards held = cards(hand);
        return set_computer_bids({{held, held, held, held}}, rules, {{traits, traits, traits, traits}});
    };
    const char* const worth_43 = "AH TH KH QH JH AS AD AC";
    const auto strong = limits(worth_43, {}, {1, 2, 1});
    // The first number is the bid to open with and the second the ceiling for raises.
    EXPECT_EQ(strong[opponent1], (BidLimits{35, 46}));
    EXPECT_EQ(strong[opponent2], (BidLimits{35, 45}));
    EXPECT_EQ(strong[partner], (BidLimits{30, 45}));

    const auto robots = limits(worth_43, {.double_deck = true, .min_bid = 50}, {});
    EXPECT_EQ(robots[opponent1], (BidLimits{50, 51}));
    // The partner's ceiling of 49 stays one below the minimum bid of 50.
    EXPECT_EQ(robots[partner], (BidLimits{0, 49}));
}

TEST(ComputerBidding, OpensRaisesAndYields) {
    // Seats are indexed user, opponent1, partner, opponent2, so places 0 and 2 are the user's
    // team.
    const PerSeat<bool> nobody, us{{true, false, true, false}}, them{{false, true, false, true}};
    // While a seat's estimate is above the next bid, it jumps there at once, as from 19 to 25.
    // After both players of the other team have passed, agression decides how much room a raise
    // needs below the ceiling of 30: with 2, a bid of 24 (six left) is raised and 25 is not; with
    // 3, 26 is raised and 27 is not. With 0 the seat goes on up to the ceiling.
    const struct {
        const char* story;
        LocalSeat seat;
        int standing;
        PerSeat<bool> passed;
        BidLimits limits;
        int agression;
        std::optional<int> bid;
    } cases[] = {
        {"opens at its estimate", opponent2, 19, nobody, {25, 30}, 1, 25},
        {"raises below its ceiling", partner, 29, nobody, {25, 30}, 1, 30},
        {"stops at its ceiling", partner, 30, nobody, {25, 30}, 1, passes},
        {"opens before yielding", opponent1, 19, us, {20, 22}, 1, 20},
        {"does not open at the minimum", opponent2, 19, us, {20, 22}, 1, passes},
        {"yields before opening", partner, 20, them, {30, 40}, 3, passes},
        {"six raises left", opponent1, 24, us, {20, 30}, 2, 25},
        {"five raises left", opponent1, 25, us, {20, 30}, 2, passes},
        {"four raises left", opponent1, 26, us, {20, 30}, 3, 27},
        {"three raises left", opponent1, 27, us, {20, 30}, 3, passes},
        {"a robot never yields", opponent1, 29, us, {20, 30}, 0, 30},
    };
    for (const auto& c : cases) {
        // The user is the high bidder and the only one who has bid, which is why the partner
        // yields at 20.
        const AuctionState auction{c.standing, user, c.passed, {{true, false, false, false}}};
        EXPECT_EQ(computer_bid(c.seat, auction, c.limits, {}, {.agression = c.agression}), c.bid) << c.story;
    }
    // With the opponents out but no bid from the user, the partner opens at its estimate instead
    // of yielding.
    EXPECT_EQ(computer_bid(partner, {.current_bid = 19, .passed = them}, {30, 40}, {}), 30)
        << "the user has not bid";
}

TEST(ComputerExchange, GivesPinochlesTrumpsAndAces) {
    // The first two rows differ only in skill. At 2 the pinochle JD QS goes first and then the
    // aces; at 1 the trumps 9D AD JD go first and QS stays behind.
    const struct {
        const char* hand;
        Suit trump;
        int skill;
        const char* given;
    } cases[] = {
        {"9C 9D AH AD QS JD", Diamonds, 2, "JD QS AD AH"}, {"9C 9D AH AD QS JD", Diamonds, 1, "9D AD JD AH"},
        {"9H JH TH QH KH", Hearts, 3, "KH QH TH JH"},      {"KS KH KD KC 9S JC TC", Hearts, 3, "TC JC 9S KS"},
        {"KC QC 9S TS QD KS", Hearts, 3, "KS QD TS 9S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_of(computer_choose_cards_to_pass(cards(c.hand), cards("QS", 100), c.skill, c.trump)),
                  c.given);
}

// The offline overload also takes a list of cards, here QS, and the online one works from the hand
// and trump alone. So they may part ways: in the first hand both give up the three clubs, which
// have no ace, but the fourth card is JD offline and 9S online.
TEST(ComputerExchange, ReturnsAShortSuitAndThenWhatMeldsNothing) {
    const struct {
        const char* hand;
        const char* offline;
        const char* online;
    } cases[] = {
        {"AH TC 9C KC AD JD 9S AS", "TC 9C KC JD", "TC 9C KC 9S"},
        {"AH KC QC AD TD KS AS 9H", "KS TD QC KC", "KS TD QC KC"},
        {"QS QH QD QC 9C TC JC TD", "9C JC TC TD", "9C JC TC TD"},
        {"AH QS JD 9C 9C TC TC AC", "JD QS 9C 9C", "9C 9C TC TC"},
        {"KH QH 9S AS TS", "KH QH 9S TS", "KH QH 9S TS"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_of(computer_choose_cards_to_pass_back(cards(c.hand), cards("QS", 100), Hearts)),
                  c.offline);
        EXPECT_EQ(text_of(computer_choose_cards_to_pass_back(cards(c.hand), Hearts)), c.online);
    }
}

TEST(ComputerPlay, ChoosesByItsPlaceInTheTrickWithSpadesAsTrump) {
    // The computer sits in the user's seat, so its partner's card is the first of a two-card trick
    // and the second of a three-card one. On JH QH 9H the partner is winning and the expert adds
    // TH, keeping the ace. On QH JH 9H a rival is winning, so all three play AH. On JH QH 9S no
    // heart can win, and the expert throws 9H where the beginner wastes AH.
    const struct {
        const char *trick, *hand, *partner, *rivals;
        const char *beginner, *expert, *robot;
    } cases[] = {
        {"", "AH AS 9D", "", "9S", "AS", "AS", "AS"},
        {"", "AH AD 9S", "", "9S", "9S", "AD", "AD"},
        {"", "9C TH KH", "AH", "AS", "TH", "KH", "KH"},
        {"", "9C KS QS JS TS", "", "AS", "TS", "JS", "JS"},
        {"", "9C KS QS JS KS", "", "AS AS AS AS TS TS TS TS", "KS", "9C", "9C"},
        {"", "9C KD", "9S", "AH", "9C", "9C", "KD"},
        {"KH", "AH TH 9H", "", "9S", "TH", "AH", "9H"},
        {"KH", "AH TH 9H", "", "QH", "TH", "TH", "TH"},
        {"AH 9H", "TH KH JH", "", "9S", "JH", "KH", "KH"},
        {"AH 9S", "TH KH JH", "", "9S", "JH", "JH", "JH"},
        {"JH QH", "AH 9H", "", "9S", "AH", "AH", "9H"},
        {"JH QH", "AH TH 9H", "", "TH", "AH", "AH", "AH"},
        {"JH QH 9S", "AH KH 9H", "", "", "AH", "9H", "9H"},
        {"JH QH 9H", "AH TH 9H", "", "", "AH", "TH", "TH"},
        {"QH JH 9H", "AH TH 9H", "", "", "AH", "AH", "AH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " to " + c.trick);
        // All the rivals' cards go to one opponent and the other's hand stays empty.
        const Hands hands{{cards(c.hand), cards(c.rivals, 100), cards(c.partner, 200), {}}};
        const Cards trick = cards(c.trick, 300);
        // Skill-based play sees the unplayed cards as one pool, its own hand included but not the
        // trick on the table. The robot overload gets the separate hands instead.
        Cards in_play;
        for (const Cards& hand : hands)
            in_play.insert(in_play.end(), hand.begin(), hand.end());
        const auto with_skill = [&](int skill) {
            return text_of(computer_choose_trick(hands[user], hands[partner], skill, in_play, trick, Spades,
                                                 ThrowHigher::off));
        };
        EXPECT_EQ(with_skill(1), c.beginner);
        EXPECT_EQ(with_skill(2), c.expert);
        EXPECT_EQ(text_of(computer_choose_trick(user, hands, trick, Spades, ThrowHigher::off)), c.robot);
    }
}

} // namespace
} // namespace meldhaven
