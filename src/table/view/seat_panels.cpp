/*
 * Places the four seat panels for the screen's shape and shows on them the names, the trump icon,
 * the turn and the bidding team's progress. The methods read the shared TableState when called and
 * keep no copy of it. The second opponent's name makes way for the trump icon, so
 * handle_opponent2_trump_icon has to follow a change of either; clear_marks calls it, while
 * set_trump_icon and show_name leave that to their caller.
 */
#include "table/view/seat_panels.h"

#include "table/view/card_layout.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr PerBand<double> panel_scale{1, 1, 1, 1, 1.25, 1.25};
// clang-format off
constexpr PerSeat<PerBand<QPointF>> panel_positions{{{
    {{{-5, 58},   {-5, 58},   {-5, 58},   {-5, 58},   {-5, 72},    {-5, 72}}},
    {{{100, 205}, {100, 190}, {100, 190}, {100, 190}, {135, 190},  {135, 190}}},
    {{{-5, -235}, {-5, -240}, {-5, -235}, {-5, -245}, {-5, -245},  {-5, -245}}},
    {{{-80, 205}, {-80, 190}, {-80, 190}, {-80, 190}, {-115, 190}, {-115, 190}}},
}}};
// clang-format on
constexpr PerBand<double> online_opponents_lift{0, 5, 0, 0, 0, 0};
constexpr PerBand<double> chat_font{20, 20, 24, 24, 24, 24};
constexpr PerBand<double> partner_chat_y{-68, -70, -75, -75, -75, -75};

constexpr double sub_bar_height = 29;

// Progress runs from 0 to 1 and moves the bar as it widens. At 0.8 the user's team gets a width of
// 68 + 140 = 208 at x = -80 + 40 = -40.
void draw_progress(SceneObject& SubBar, Team team, double progress) {
    if (team == Team::user) {
        SubBar.set_size({68 + 175 * progress, sub_bar_height});
        SubBar.set_local_position({-80 + 50 * progress, 0.5});
    } else {
        SubBar.set_size({75 + 40 * progress, sub_bar_height});
        SubBar.set_local_position({-63 + 45 * progress, 2});
    }
}

} // namespace

SeatPanels::SeatPanels(Scene& scene, const TableState& state) : Component(scene), state_(state) {}

void SeatPanels::size_panels() {
    const std::size_t band = table_band(aspect());
    for (const LocalSeat seat : all_seats) {
        // The lift is 0 except in the second band, where an online opponent's panel goes from y
        // 190 to 195.
        const bool lifted = state_.online() && team_of(seat) == Team::opponents;
        const SeatPanel& parts = panels_[seat];
        parts.panel.set_scale(panel_scale[band]);
        parts.panel.set_anchored_position(panel_positions[seat][band] +
                                          QPointF(0, lifted ? online_opponents_lift[band] : 0));
        if (seat != LocalSeat::user) {
            parts.ChatText.set_font_size(chat_font[band]);
        }
    }
    panels_[LocalSeat::partner].ChatText.set_local_position({0, partner_chat_y[band]});
}

void SeatPanels::handle_opponent2_trump_icon() {
    const SeatPanel& parts = panels_[LocalSeat::opponent2];
    const qsizetype length = state_.names[LocalSeat::opponent2].size();
    // Only the plain name counts, not a mark written after it. With the icon shown, six letters
    // keep the full width, seven are squeezed to 0.9 and longer names to 0.8.
    const bool crowded = parts.TrumpIcon.shown() && length >= 7;
    parts.NameDisplay.set_local_position({crowded ? -15.0 : 20.0, -70});
    parts.NameDisplay.set_size({crowded ? 190.0 : 225.0, 100});
    parts.panel.set("nameSqueeze", !crowded ? 1 : length == 7 ? 0.9 : 0.8);
}

void SeatPanels::show_name(LocalSeat seat) {
    panels_[seat].PlayerName.set_text(state_.names[seat]);
}

void SeatPanels::clear_marks() {
    for (const LocalSeat seat : all_seats) {
        show_name(seat);
        panels_[seat].TrumpIcon.hide();
    }
    // This comes after the icons are hidden, so the second opponent's name gets its full width
    // back.
    handle_opponent2_trump_icon();
}

void SeatPanels::mark(LocalSeat seat, const QString& mark) {
    panels_[seat].PlayerName.set_text(state_.names[seat] + u' ' + mark);
}

void SeatPanels::set_trump_icon() {
    // Without a high bidder the icon goes to the second opponent's panel.
    Picture& icon = panels_[state_.high_bidder.value_or(LocalSeat::opponent2)].TrumpIcon;
    icon.set_source(get_trump_sprite(state_.trump));
    icon.show();
}

void SeatPanels::light_turn() {
    for (const LocalSeat seat : all_seats) {
        panels_[seat].panel.set("lit", seat == state_.turn);
    }
}

void SeatPanels::update_bar() {
    // Every seat is reset first, since the bidder may have changed and only the bidder's bar is
    // drawn below.
    for (const SeatPanel& parts : panels_) {
        parts.SubBar.set_size({50, sub_bar_height});
        parts.SubBar.set_local_position({-75, 2});
        parts.SubBar.set_shown(!state_.online());
        parts.MadeBid.hide();
    }
    // A bid below 1 stops here, which also keeps the division below from dividing by zero.
    if (!state_.high_bidder || state_.current_bid < 1) {
        return;
    }
    const Team team = team_of(state_.bidder());
    const TeamPoints points = state_.points_of(team);
    const double progress = std::min(1.0, static_cast<double>(points.total()) / state_.current_bid);
    const SeatPanel& parts = panels_[state_.bidder()];
    draw_progress(parts.SubBar, team, progress);
    parts.SubBar.set_shown(!state_.online() || progress > 0);
    // Points beyond the bid are capped at exactly 1.0, so the equality test holds for them too.
    // Reaching the bid is not enough: the tricks alone must also bring the rules' minimum.
    parts.MadeBid.set_shown(points.tricks >= state_.rules.min_trick_points && progress == 1);
}

QString get_trump_sprite(Trump trump) {
    return u"suit-chip/"_s + suit_name(trump.value_or(Suit::Spades));
}

} // namespace meldhaven
