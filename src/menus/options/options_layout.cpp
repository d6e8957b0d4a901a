// Where the options screen's parts lie: in two columns, or in three in a wide window.
#include "menus/options/options.h"
#include "ui/bands.h"
#include "ui/row_layout.h"

namespace meldhaven {
namespace {

struct HeaderLayout {
    QPointF menu_button_at;
    QPointF avatar_at;
    double avatar_scale;
};

// One row for each band, in the order of screen_band's result. The narrowest two are alike, and
// the last belongs to the wide window.
constexpr std::array<HeaderLayout, settings_band_count> header_layouts{{
    {{-50, -45}, {50, -40}, 0.7},
    {{-50, -45}, {50, -40}, 0.7},
    {{-55, -50}, {60, -40}, 0.75},
    {{-55, -50}, {80, -75}, 1.25},
}};

struct PanelLayout {
    QSizeF size;
    QPointF at;
    /// Room beside the panel. The wide panel fills the height, so the header's corners lie in this room.
    double margin;
    // The rules and the looks are placed by separate calls, so each group has a style of its own.
    RowStyle rows;
    RowStyle looks;
    double sound_size;
    double line_width;
    // Keeps the line between the sound button and the row of looks: -244 lies between -178 and
    // -310 in the narrow band, -220 between -135 and -300 in the wide one.
    double line1_y;
    double apply_y;
};

// The order is the same as in the header's table. The first three panels hold two columns of rules
// and sit 50 lower. The last holds three columns, is centred, and needs the large margin.
constexpr std::array<PanelLayout, settings_band_count> panel_layouts{{
    {{500, 985}, {0, -50}, 6, {0.8, {244, 131}, -102.5}, {0.8, {162, 136}, -135}, 90, 425, -244, -430},
    {{560, 985}, {0, -50}, 6, {0.8, {280, 131}, -102.5}, {0.8, {176, 136}, -135}, 90, 425, -244, -430},
    {{600, 980}, {0, -50}, 6, {0.8, {292, 131}, -102.5}, {0.8, {182, 136}, -135}, 90, 425, -244, -430},
    {{850, 1025}, {0, 0}, 160, {1, {238, 144}, -125}, {1, {238, 130}, -165}, 120, 650, -220, -440},
}};

constexpr double line_height = 50;
// One height serves all the bands, because it falls between the looks and the apply button in
// each: between -310 and -430, or between -300 and -440.
constexpr double line2_y = -379;

// clang-format off
constexpr std::array<RowPlaces, 11> row_places{{
    {"Decks",             {{{{0, 410}},              {{-15, 410}},            {{-20, 410}},            {{-125, 375}, {0, -25}}}}},
    {"PointsToWin",       {{{{205, 410}},            {{220, 410}},            {{225, 410}},            {{115, 375}, {10, -25}}}}},
    {"MinBid",            {{{{0, 305}, {0, -10}},    {{-15, 305}, {0, -10}},  {{-20, 305}, {0, -10}},  {{375, 375}, {0, -25}}}}},
    {"BidIncrement",      {{{{205, 305}, {0, -10}},  {{220, 305}, {0, -10}},  {{225, 305}, {0, -10}},  {{-140, 220}, {15, -27}}}}},
    {"ThrowHigher",       {{{{0, 200}, {0, -20}},    {{-15, 200}, {0, -20}},  {{-20, 200}, {0, -20}},  {{375, 220}, {0, -27}}}}},
    {"MinTrick",          {{{{205, 200}, {0, -20}},  {{220, 200}, {0, -20}},  {{225, 200}, {0, -20}},  {{115, 220}, {10, -27}}}}},
    {"MustTrumpMarraige", {{{{0, 80}, {0, -15}},     {{-15, 80}, {0, -15}},   {{-20, 80}, {0, -15}},   {{-115, 55}, {-10, -19}}}}},
    {"WinnerMultiple",    {{{{225, 80}, {-20, -15}}, {{245, 80}, {-25, -15}}, {{250, 80}, {-25, -15}}, {{375, 55}, {0, -19}}}}},
    {"MustBid",           {{{{0, -50}},              {{-15, -50}},            {{-20, -50}},            {{138, 35}, {-13, 1}}}}},
    {"Undo",              {{{{225, -50}, {-20, 0}},  {{245, -50}, {-25, 0}},  {{250, -50}, {-25, 0}},  {{245, -125}, {0, 4}}}}},
    {"Speed",             {{{{0, -165}, {52, 0}, 375}, {{-15, -165}, {67, 0}, 447}, {{-20, -165}, {72, 0}, 472},
                            {{-125, -125}, {60, 4}, 358}}}},
}};

// Kept apart from the rule rows because the button is square, takes its size from sound_size and
// is not scaled down to 0.8 in the narrower bands.
constexpr std::array<RowPlaces, 1> sound_places{{
    {"Sound", {{{{155, -178}, {0, 13}}, {{165, -178}, {19, 13}}, {{175, -178}, {19, 13}}, {{305, -135}, {4, 14}}}}},
}};

// The names are those of the objects to be placed, and the four places follow the bands. A new
// look needs an entry here with all four.
constexpr std::array<RowPlaces, 3> looks_places{{
    {"BackgroundButton", {{{{0, -310}},   {{-15, -310}}, {{-20, -310}}, {{-100, -300}, {15, 0}}}}},
    {"CardBacks",        {{{{135, -310}}, {{135, -310}}, {{135, -310}}, {{165, -300}}}}},
    {"CardFaces",        {{{{270, -310}}, {{285, -310}}, {{290, -310}}, {{415, -300}}}}},
}};
// clang-format on

} // namespace

void options::size_objects() {
    // This one index selects from the header, the panel and the row tables, so their entries must
    // keep the same order.
    const std::size_t band = screen_band(aspect());
    const PanelLayout& layout = panel_layouts[band];
    // The margin counts on both sides here: the narrow panel asks for 500 + 2 * 6 = 512, the wide
    // one for 850 + 2 * 160 = 1170.
    canvas().set_content_width(layout.size.width() + 2 * layout.margin);
    size_header(band);

    OptionsCanvas.set_size(layout.size);
    OptionsCanvas.set_local_position(layout.at);
    place_rows(OptionsCanvas, row_places, band, layout.rows);
    // The style is built on the spot, since only the button's size depends on the band.
    place_rows(OptionsCanvas, sound_places, band, {1, {layout.sound_size, layout.sound_size}, 0});
    place_rows(OptionsCanvas, looks_places, band, layout.looks);
    Line1.set_size({layout.line_width, line_height});
    Line1.set_local_position({0, layout.line1_y});
    Line2.set_size({layout.line_width, line_height});
    Line2.set_local_position({0, line2_y});
    ApplyButton.set_local_position({0, layout.apply_y});
}

// Positions the two corner items by their anchors, so they follow the window and not the panel.
// This is why the wide panel must leave room for them at its sides.
void options::size_header(std::size_t band) {
    const HeaderLayout& layout = header_layouts[band];
    MenuButton.set_anchored_position(layout.menu_button_at);
    Avatar.set_anchored_position(layout.avatar_at);
    Avatar.set_scale(layout.avatar_scale);
}

} // namespace meldhaven
