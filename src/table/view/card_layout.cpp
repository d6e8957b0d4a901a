/*
 * Turns the window's aspect and the size of the user's hand into places for cards. table_band
 * picks one of six columns, and each table here is read by that number. card_layout returns a copy
 * of a table entry, which the caller may shrink before asking it for hand, trick or pass places.
 * Hand, log and meld cards all share place_in_lines, which wraps an index into lines.
 */
#include "table/view/card_layout.h"

#include "ui/bands.h"

namespace meldhaven {
namespace {

// A hand of 12 still uses the small table; 13 cards switch to the large one.
constexpr int largest_small_hand = 12;

// Scale, steps across and down, left, cards a row; then the heights in the order of CardLayout's fields.
// clang-format off
constexpr PerBand<CardLayout> small_hand{{
    {0.68, 83,   115, -202, 6,    240, 400, 90,  -105, -165, 145, 165},
    {0.78, 96,   128, -235, 6,    265, 410, 110, -105, -165, 135, 158},
    {0.78, 96,   128, -235, 6,    265, 410, 120, -105, -165, 135, 158},
    {0.78, 112,  132, -275, 6,    270, 415, 135, -105, -165, 132, 158},
    {0.85, 87.5, 115, 0,    12,   135, 265, 100, -150, -200, 120, 142},
    {1.0,  102,  115, 0,    12,   145, 300, 90,  -145, -205, 120, 142},
}};
constexpr PerBand<CardLayout> large_hand{{
    {0.66, 68,    108, -200, 7,   335, 460, 115, -50,  -105, 180, 203},
    {0.69, 82,    112, -242, 7,   348, 473, 165, -25,  -85,  205, 227},
    {0.69, 85,    112, -250, 7,   348, 473, 165, -40,  -100, 200, 220},
    {0.69, 84,    115, -372, 10,  250, 400, 120, -105, -165, 140, 160},
    {0.8,  84,    108, -375, 10,  228, 352, 125, -80,  -140, 150, 170},
    {0.9,  102.5, 123, -475, 10,  248, 378, 150, -45,  -105, 190, 210},
}};
// A small hand in one row stays centred: it starts this much further left for each further card.
constexpr PerBand<double> centring_step{0, 0, 0, 0, 43.5, 51.25};

// One line for each seat, starting with the user, and in it one point for each band.
constexpr PerSeat<PerBand<QPointF>> deck_positions{{{
    {{{-175, 400}, {-175, 425}, {-175, 425}, {-200, 425}, {-200, 275}, {-225, 300}}},
    {{{0, -150},   {0, -150},   {0, -150},   {0, -150},   {50, -150},  {100, -150}}},
    {{{0, -125},   {0, -125},   {0, -150},   {0, -150},   {0, -150},   {0, -150}}},
    {{{-50, -150}, {-50, -150}, {-50, -150}, {-50, -150}, {-75, -150}, {-100, -150}}},
}}};
constexpr PerBand<QPointF> users_double_deck_position{
    {{-175, 475}, {-175, 475}, {-200, 475}, {-200, 400}, {-200, 350}, {-225, 375}}};
// clang-format on

constexpr PerBand<double> raised_single{20, 40, 45, 60, -10, 45};
constexpr PerBand<double> raised_double{72, 80, 80, 35, 90, 110};

// How to lay out up to most_cards cards: how many go on a line, the distance between neighbours,
// and the place of the first card.
struct Strip {
    int most_cards;
    int per_line;
    double step;
    double left;
    double top;
};

// The limit of the last strip in each table. strip_for caps the count at it, so the search always
// finds an entry.
constexpr int any_number = 1000;
constexpr std::array<Strip, 5> log_strips{{{5, 10, 37.5, 0, 0},
                                           {6, 10, 35, 0, 0},
                                           {10, 10, 32, -5, 0},
                                           {20, 10, 32, -10, 0},
                                           {any_number, 12, 25, -12, 0}}};
constexpr std::array<Strip, 7> meld_strips{{{5, 6, 75, 0, 0},
                                            {6, 6, 70, -175, 0},
                                            {12, 6, 70, -175, 40},
                                            {18, 6, 70, -175, 85},
                                            {21, 7, 60, -180, 85},
                                            {24, 8, 53, -186, 85},
                                            {any_number, 9, 47, -188, 85}}};
constexpr int most_short_row_cards = 18;

// Takes the first strip whose limit is not below the count, so a table must be sorted by
// most_cards. Thirteen meld cards skip the limits 5, 6 and 12 and get the strip for 18.
Strip strip_for(const auto& strips, int count) {
    return *std::ranges::lower_bound(strips, std::min(count, any_number), {}, &Strip::most_cards);
}

// The last line takes whatever is left.
QPointF place_in_lines(int index, const Strip& strip, int lines, double line_height) {
    const int line = std::min(index / strip.per_line, lines - 1);
    return {strip.left + strip.step * (index - line * strip.per_line), strip.top - line * line_height};
}

std::vector<QPointF> places_in_lines(int count, const Strip& strip, int lines, double line_height) {
    std::vector<QPointF> places;
    places.reserve(count);
    for (int index = 0; index < count; ++index) {
        places.push_back(place_in_lines(index, strip, lines, line_height));
    }
    return places;
}

} // namespace

// The five limits must stay in rising order and make six bands, one for each PerBand entry.
std::size_t table_band(double aspect) {
    return aspect_band(aspect, {0.51, 0.58, 0.8, 1.2, 1.375});
}

CardLayout card_layout(double aspect, int hand_size) {
    const std::size_t band = table_band(aspect);
    CardLayout layout = hand_size > largest_small_hand ? large_hand[band] : small_hand[band];
    if (hand_size <= largest_small_hand) {
        // In band 4 nine cards start at -8 * 43.5 = -348, and a single card starts at 0. The first
        // four bands have a step of 0, so their left edge stays as the table gives it.
        layout.player_hand_left += (1 - hand_size) * centring_step[band];
    }
    // get_trick_target reads this later; the tables leave it at its default.
    layout.aspect = aspect;
    return layout;
}

// Works on the current values, so a second call would shrink the layout again. The left edge moves
// first because it uses the spacing from before the shrink: in the large hand's band 0 it goes
// from -200 to -210.2, then the spacing drops from 68 to 61.2 and a row takes 8 cards instead of
// 7.
void CardLayout::shrink_for_full_hand() {
    player_hand_left -= 0.15 * card_hor_space;
    card_scale *= 0.9;
    card_hor_space *= 0.9;
    card_ver_space *= 0.9;
    ++cards_across;
}

QPointF CardLayout::hand_target(int index, int rows) const {
    // place_in_lines does not read the strip's limit, so any_number only fills the field. Cards
    // beyond the allowed rows extend the last row.
    return place_in_lines(index, {any_number, cards_across, card_hor_space, player_hand_left, 0}, rows,
                          card_ver_space);
}

QPointF CardLayout::get_trick_target(LocalSeat seat, int user_hand_size) const {
    const double h = card_hor_space;
    const double v = card_ver_space;
    // A crowded hand raises the user's trick card by a quarter of the row distance. On a wide
    // screen the partner's card also comes down by a quarter, which halves the gap between the
    // two.
    const bool wide_and_crowded = aspect > 1.375 && user_hand_size > 10;
    const bool narrow_and_crowded = aspect < 0.51 && user_hand_size > largest_small_hand;
    if (seat == LocalSeat::user) {
        return {0, wide_and_crowded || narrow_and_crowded ? -0.75 * v : -v};
    }
    if (seat == LocalSeat::partner) {
        return {0, wide_and_crowded ? -0.25 * v : 0};
    }
    const double side = seat == LocalSeat::opponent1 ? -1 : 1;
    // Tight spacing, including one made tight by shrink_for_full_hand, pulls the side cards in to
    // half a step. A spacing of 68 with rows 108 apart gives x = -34 or 34 and y = -59.
    if (h < 83) {
        return {side * 0.5 * h, -0.5 * v - 5};
    }
    return {side * (aspect > 0.8 ? 1.25 * h : h), -0.5 * v};
}

QPointF CardLayout::get_player_pass_target(int seq) const {
    // Any number but the first three takes the last place.
    const int place = seq >= 1 && seq <= 3 ? seq : 4;
    // The factors -3, -1, 1 and 3 centre the four places around 0. At a scale of 0.68 they lie at
    // -163.2, -54.4, 54.4 and 163.2.
    return {(2 * place - 5) * 80 * card_scale, 0};
}

QPointF fan_target(int index) {
    return {2.0 * index, 0};
}

QPointF deck_position(double aspect, LocalSeat dealer, bool double_deck) {
    // Only the user's own deck has a separate place for a double deck; the other seats use the
    // same one for both.
    const auto& positions =
        dealer == LocalSeat::user && double_deck ? users_double_deck_position : deck_positions[dealer];
    return positions[table_band(aspect)];
}

double raised_directions_y(double aspect, bool double_deck) {
    return (double_deck ? raised_double : raised_single)[table_band(aspect)];
}

std::vector<QPointF> sort_log_cards(int count) {
    return places_in_lines(count, strip_for(log_strips, count), 2, 45);
}

std::vector<QPointF> sort_ui_meld_cards(int count, bool longer_rows) {
    const int shown = longer_rows ? count : std::min(count, most_short_row_cards);
    // A copy, so that moving its left edge below does not touch the table.
    Strip strip = strip_for(meld_strips, shown);
    if (shown <= meld_strips.front().most_cards) {
        const int left_of_centre = shown / 2;
        // Centres a single short line: three cards start at -75 and lie at -75, 0 and 75. The
        // division drops the half, so four cards start at -150 and the third lies at 0.
        strip.left = -strip.step * left_of_centre;
    }
    return places_in_lines(shown, strip, 3, 90);
}

} // namespace meldhaven
