/*
 * Covers the basic rules for cards, seats and random numbers that have to agree with the service.
 * Cards are written as short text where only suit and value matter, and compared by id where two
 * copies of a card must be told apart.
 */
#include "foundation/card_list.h"
#include "foundation/card_text.h"
#include "foundation/common.h"
#include "foundation/random.h"
#include "foundation/seats.h"

#include <gmock/gmock.h>

#include <map>

namespace meldhaven {
namespace {

using enum Suit;
using testing::ElementsAre;

TEST(Cards, IdsNameTheCardsThatTheServiceMeans) {
    ASSERT_EQ(deck(false).size(), 48U);
    ASSERT_EQ(deck(true).size(), 80U);
    // Ids run suit by suit with copies side by side. The deck of 48 has two copies of six values,
    // twelve cards a suit: 26 is 2 * 12 + 2, the third suit's second value, JD. The deck of 80 has
    // four copies of five values and no nines: 48 is 2 * 20 + 8, so KD.
    EXPECT_EQ(text_of(Common::Card_List_From_CSV(u"0,1,5,12,26,47", deck(false))), "9S 9S QS 9H JD AC");
    EXPECT_EQ(text_of(Common::Card_List_From_CSV(u"0,3,5,20,48,79", deck(true))), "JS JS QS JH KD AC");
}

TEST(Cards, SuitNamesGoBothWays) {
    for (const Suit suit : all_suits)
        EXPECT_EQ(suit_from_name(suit_name(suit)), suit);
    EXPECT_EQ(suit_from_name(u"Diamonds"), Diamonds);
    EXPECT_EQ(suit_from_name(u"hearts"), std::nullopt);
    EXPECT_TRUE(suit_name(std::nullopt).isEmpty());
}

TEST(CardLists, KeepOrderAndRepeatsAndSkipEmptyItems) {
    const auto round_trip = [](QStringView text) {
        return Common::Card_List_CSV(Common::Card_List_From_CSV(text, deck(false))).toStdString();
    };
    EXPECT_EQ(round_trip(u"12,0,47"), "12,0,47");
    // Empty items are skipped, and a space or plus sign before a number is accepted.
    EXPECT_EQ(round_trip(u"7,,7, +5,"), "7,7,5");
    EXPECT_EQ(round_trip(u","), "");
    // 48 is one past the last id. An item of only a space is an error, unlike an empty one.
    for (const QStringView bad : {u"48", u"-1", u"1,x", u"1, "})
        EXPECT_THROW(round_trip(bad), ParseError) << bad.toString().toStdString();
}

TEST(CardLists, HandOrderPutsTrumpFirstAndKeepsCopiesInPlace) {
    // Ids count from 0 in the order written, so the two AS are 3 and 5.
    const Cards hand = cards("9D KC TH AS KH AS AD");
    EXPECT_EQ(text_of(Common::customSort(hand, false, std::nullopt)), "AS AS TH KH KC AD 9D");
    EXPECT_EQ(text_of(Common::customSort(hand, false, Diamonds)), "AD 9D AS AS TH KH KC");
    // Trump moves to the front and the other suits keep their order, with AS 3 still before AS 5.
    // Sorting the other way gives the exact reverse, copies included.
    EXPECT_THAT(ids_of(Common::customSort(hand, false, Clubs)), ElementsAre(1, 3, 5, 2, 4, 6, 0));
    EXPECT_THAT(ids_of(Common::customSort(hand, true, Clubs)), ElementsAre(0, 6, 4, 2, 5, 3, 1));
}

TEST(CardLists, DuplicatesAreTheSameCardAndNotItsCopy) {
    const Cards repeated = Common::Card_List_From_CSV(u"1,0,1,1", deck(false));
    // Ids 0 and 1 are both 9S, yet both stay; only the repeated id 1 goes, and the first
    // appearances keep their order.
    EXPECT_THAT(ids_of(Common::removeDuplicates(repeated)), ElementsAre(1, 0));
}

TEST(Seats, ConvertBetweenTheScreenAndTheService) {
    // Seats are counted onward from one's own: from the third, the fourth is one ahead, the first
    // two and the second three.
    EXPECT_EQ(to_local(ServerSeat::first, ServerSeat::third), LocalSeat::partner);
    EXPECT_EQ(to_local(ServerSeat::fourth, ServerSeat::third), LocalSeat::opponent1);
    EXPECT_EQ(to_local(ServerSeat::second, ServerSeat::third), LocalSeat::opponent2);
    for (const ServerSeat mine : all_server_seats)
        for (const ServerSeat seat : all_server_seats)
            EXPECT_EQ(to_server(to_local(seat, mine), mine), seat);
    // Seat numbers start at 1, so 0 and 5 are just outside the range.
    EXPECT_EQ(server_seat(4), ServerSeat::fourth);
    EXPECT_EQ(server_seat(5), std::nullopt);
    EXPECT_EQ(local_seat(0), std::nullopt);
}

TEST(Random, MatchesThePublishedSequence) {
    // Pins the exact output for a given seed, so a change to the algorithm shows here.
    Random random(1234567);
    EXPECT_EQ(random.next(), 6457827717110365317U);
    EXPECT_EQ(random.next(), 3203168211198807973U);
}

TEST(Random, ShufflesIntoEveryOrderAboutEquallyOften) {
    Random random(1);
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        random.shuffle(order);
        ++seen[order];
    }
    ASSERT_EQ(seen.size(), 6U);
    // Three letters have six orders, so 6000 shuffles give about 1000 of each. The fixed seed
    // makes the counts the same on every run.
    for (const auto& [order, times] : seen)
        EXPECT_NEAR(times, 1000, 100) << order;
}

} // namespace
} // namespace meldhaven
