/*
 * Places the two message lines and picks the font of the main one. raised_ decides between two
 * sets of heights: the usual ones, remembered from the last layout, and raised ones worked out
 * when needed. size_lines has to run before the lines are lowered, since the usual heights are 0
 * until then.
 */
#include "table/view/directions.h"

#include "table/view/card_layout.h"

namespace meldhaven {
namespace {

constexpr PerBand<double> directions_font{32, 32, 34, 34, 36, 36};
constexpr qsizetype long_text = 40;
constexpr double short_text_font = 28;
constexpr double long_text_font = 24;
constexpr double line_distance = 60;

} // namespace

void Directions::size_lines(const CardLayout& layout) {
    // Stored even while the lines are raised, so that move_directions_down later uses the newest
    // layout.
    usual_y_ = layout.directions_y;
    usual_sub_y_ = layout.sub_directions_y;
    if (raised_) {
        place_raised();
    } else {
        place_usual();
    }
    if (fits_font_to_text()) {
        userDirections.set_font_size(userDirections.text().size() < long_text ? short_text_font
                                                                              : long_text_font);
    } else {
        userDirections.set_font_size(directions_font[table_band(aspect())]);
    }
}

void Directions::move_directions_up() {
    raised_ = true;
    place_raised();
}

void Directions::move_directions_down() {
    raised_ = false;
    place_usual();
}

void Directions::place_raised() {
    // Read afresh because the height depends on the window's band and the deck. With a single deck
    // in band 0 the main line goes to 20 and the second to 20 - 60 = -40.
    const double y = raised_directions_y(aspect(), state_.rules.double_deck);
    userDirections.set_local_position({0, y});
    SubDirections.set_local_position({0, y - line_distance});
}

void Directions::place_usual() {
    userDirections.set_local_position({0, usual_y_});
    SubDirections.set_local_position({0, usual_sub_y_});
}

void Directions::set_user_directions(const QString& text) {
    userDirections.set_text(text);
    // Elsewhere the font depends on the band alone, so the one that size_lines chose stays.
    if (fits_font_to_text()) {
        userDirections.set_font_size(text.size() > long_text ? long_text_font : short_text_font);
    }
}

void Directions::clear() {
    userDirections.set_text({});
    SubDirections.set_text({});
}

bool Directions::fits_font_to_text() const {
    return state_.online() && table_band(aspect()) == 0;
}

} // namespace meldhaven
