// Where cards lie on the table for each shape of screen. Positions are local to their card area, y upwards.
#pragma once

#include "foundation/seats.h"

#include <QPointF>

#include <vector>

namespace meldhaven {

/// Which of the table's six layouts suits the aspect: 0 is the narrowest.
std::size_t table_band(double aspect);

/// One value for each band.
template <typename T>
using PerBand = std::array<T, 6>;

/// The scale of the face-down cards beside a seat.
inline constexpr double fan_scale = 0.2;

struct CardLayout {
    double card_scale = 1;
    double card_hor_space = 0;
    double card_ver_space = 0;
    double player_hand_left = 0;
    int cards_across = 1;

    // The heights of everything that has to make room for the user's hand.
    double hand_area_y = 0;
    double pass_area_y = 0;
    double trick_area_y = 0;
    double directions_y = 0;
    double sub_directions_y = 0;
    double bid_widget_y = 0;
    double trump_widget_y = 0;

    double aspect = 1;

    /// Makes room for a bid winner's 24 cards.
    void shrink_for_full_hand();

    /// The place of the user's card number `index`, in a hand that takes at most `rows` rows.
    QPointF hand_target(int index, int rows) const;
    QPointF get_trick_target(LocalSeat seat, int user_hand_size) const;
    /// The place of the `seq`-th card (1 to 4) that the partner passes to the user.
    QPointF get_player_pass_target(int seq) const;
};

CardLayout card_layout(double aspect, int hand_size);

QPointF fan_target(int index);
/// Where the deck lies, from the dealer's panel.
QPointF deck_position(double aspect, LocalSeat dealer, bool double_deck);
/// The height of the main message line while cards are shown in its usual place.
double raised_directions_y(double aspect, bool double_deck);

/// The places of a log or meld-detail row's cards.
std::vector<QPointF> sort_log_cards(int count);
/// The places of the meld widget's cards. With `longer_rows` all have one; without, only the first 18.
std::vector<QPointF> sort_ui_meld_cards(int count, bool longer_rows);

} // namespace meldhaven
