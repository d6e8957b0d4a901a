/*
 * Turns a hand into rows of picture, position and width. The number of cards picks a layout, which
 * gives the cards per row, the spacing and the height of the points label. Both sort functions
 * draw through card_rows, and sort_bh_cards also places the label.
 */
#include "menus/stats/best_hand.h"

#include "foundation/common.h"
#include "platform/scene/row_list.h"
#include "ui/looks.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct HandLayout {
    int most_cards;
    int per_row;
    double first_x;
    double step;
    double first_y;
    double label_y;
};

// Must stay sorted by most_cards, as layout_for searches it for the first entry that is large
// enough: 8 cards take the entry for 10. The last entry has no limit, so the search always finds
// one.
constexpr std::array<HandLayout, 13> hand_layouts{{
    {1, 5, 0, 0, -25, -185},
    {2, 5, -28, 56, -25, -185},
    {3, 5, -55, 55, -25, -185},
    {4, 5, -80, 55, -25, -185},
    {5, 5, -110, 55, -25, -185},
    {6, 6, -138, 55, -25, -185},
    {10, 5, -110, 55, -10, -170},
    {12, 6, -138, 55, -10, -170},
    {15, 5, -110, 55, 0, -165},
    {18, 6, -138, 55, 0, -165},
    {21, 7, -165, 55, 0, -165},
    {24, 8, -168, 48, 0, -165},
    {std::numeric_limits<int>::max(), 9, -180, 45, 0, -165},
}};

constexpr double row_step = 65;
constexpr int last_row = 2;
/// By the number of rows less one: the fewer rows, the larger the cards, so a hand always fills its place.
constexpr std::array<double, last_row + 1> card_widths{120, 98, 66};

const HandLayout& layout_for(const Cards& cards) {
    return *std::ranges::lower_bound(hand_layouts, std::ssize(cards), {}, &HandLayout::most_cards);
}

bool is_double_deck_table(int tb_id) {
    // Tables 1 and 3 play with a single deck; any other number counts as double.
    return tb_id != 1 && tb_id != 3;
}

Rows card_rows(const Cards& cards, const Looks& looks) {
    const int count = static_cast<int>(cards.size());
    const HandLayout& layout = layout_for(cards);
    // Rows past the third are folded into it. With 28 cards at 9 a row, the last has index 27 and
    // would start a fourth row; it becomes the tenth card of the third.
    const auto row_of = [&](int index) { return std::min(index / layout.per_row, last_row); };

    Rows rows;
    for (int index = 0; index < count; ++index) {
        const int row = row_of(index);
        // The eighth of 12 cards has index 7: row 1, column 1, so x is -138 + 55 = -83 and y is
        // -10 - 65 = -75.
        const QPointF position(layout.first_x + layout.step * (index - row * layout.per_row),
                               layout.first_y - row_step * row);
        // The last card's row sets the width for the whole hand: 8 cards fill two rows, so each is
        // 98 wide.
        rows.append({{u"picture"_s, looks.face_picture(cards[static_cast<std::size_t>(index)])},
                     {u"position"_s, position},
                     {u"width"_s, card_widths[static_cast<std::size_t>(row_of(count - 1))]}});
    }
    return rows;
}

} // namespace

Cards read_best_hand(const QString& xml) {
    const bool double_deck = is_double_deck_table(Common::get_xml_int(xml, "tb_id"));
    return Common::Card_List_From_CSV(Common::get_xml_data(xml, "hand"), deck(double_deck));
}

void sort_tbh_cards(RowList& panel, const Cards& cards, const Preferences& prefs) {
    panel.set_rows(card_rows(cards, Looks(prefs)));
}

void sort_bh_cards(RowList& panel, SceneObject& MeldPoints, const Cards& cards, const Preferences& prefs) {
    sort_tbh_cards(panel, cards, prefs);
    MeldPoints.set_local_position({0, layout_for(cards).label_y});
}

} // namespace meldhaven
