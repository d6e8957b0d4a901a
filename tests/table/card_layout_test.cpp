/*
 * Pins where cards lie on the table, with figures for chosen window aspects and card counts.
 * card_layout() takes both and is then asked for places in the hand, the trick and the pass, while
 * the sort functions place meld and log cards without a layout. QPointF compares with a tolerance,
 * so sums written out here need not match to the last bit.
 */
#include "table/view/card_layout.h"

#include <gmock/gmock.h>

namespace meldhaven {
namespace {

TEST(CardLayout, AnAspectOnABoundaryTakesTheHigherBand) {
    const std::pair<double, std::size_t> cases[] = {{0.5099, 0},      {510.0 / 1000, 1}, {0.58, 2},
                                                    {768.0 / 960, 3}, {1.2, 4},          {1320.0 / 960, 5}};
    for (const auto& [aspect, band] : cases) {
        EXPECT_EQ(table_band(aspect), band) << aspect;
    }
}

TEST(CardLayout, HandsAreCentredWrappedAndShrunk) {
    // Cards lie 87 apart and the first is half the row's span left of the centre: 11 * 87 / 2 =
    // 478.5 for twelve, 7 * 87 / 2 = 304.5 for eight.
    EXPECT_DOUBLE_EQ(card_layout(1.3, 12).player_hand_left, -478.5);
    EXPECT_DOUBLE_EQ(card_layout(1.3, 8).player_hand_left, -304.5);
    EXPECT_EQ(card_layout(0.45, 16).hand_target(15, 3), QPointF(-132, -216));

    CardLayout full = card_layout(0.45, 24);
    full.shrink_for_full_hand();
    EXPECT_DOUBLE_EQ(full.card_scale, 0.594);
    EXPECT_EQ(full.hand_target(9, 3), QPointF(-210.2 + 61.2, -97.2));
}

TEST(CardLayout, TheTrickClosesUpWhereTheHandLeavesLittleRoom) {
    EXPECT_EQ(card_layout(0.45, 12).get_trick_target(LocalSeat::opponent1, 12), QPointF(-83, -57.5));
    EXPECT_EQ(card_layout(0.45, 20).get_trick_target(LocalSeat::opponent2, 20), QPointF(34, -59));
    EXPECT_EQ(card_layout(0.45, 20).get_trick_target(LocalSeat::user, 20), QPointF(0, -81));
    EXPECT_EQ(card_layout(0.8, 12).get_trick_target(LocalSeat::opponent2, 12), QPointF(112, -66));
    EXPECT_EQ(card_layout(1.8, 11).get_trick_target(LocalSeat::partner, 11), QPointF(0, -28.75));
}

TEST(CardLayout, PassedCardsLieInFourPlacesAcross) {
    // In the narrowest band a card is scaled 0.68, so one card's width is 54.4.
    const CardLayout layout = card_layout(0.45, 12);
    // Places are two card widths apart: -3, -1, 1 and 3 times 54.4. The numbers 0 and 5, outside 1
    // to 4, land in the last place.
    const std::pair<int, double> cases[] = {{1, -163.2}, {2, -54.4}, {3, 54.4},
                                            {4, 163.2},  {0, 163.2}, {5, 163.2}};
    for (const auto& [seq, x] : cases) {
        EXPECT_EQ(layout.get_player_pass_target(seq), QPointF(x, 0)) << seq;
    }
}

TEST(CardLayout, LongMeldsAreCutOfflineAndGetLongerRowsOnline) {
    EXPECT_THAT(sort_ui_meld_cards(2, false), testing::ElementsAre(QPointF(-75, 0), QPointF(0, 0)));
    EXPECT_EQ(sort_ui_meld_cards(20, false).size(), 18U);
    EXPECT_EQ(sort_ui_meld_cards(20, true).back(), QPointF(-180 + 5 * 60, -95));
    // The last of 21 cards has index 20: with twelve in the first row, it is at column 8 of the
    // second.
    EXPECT_EQ(sort_log_cards(21).back(), QPointF(-12 + 8 * 25, -45));
}

} // namespace
} // namespace meldhaven
