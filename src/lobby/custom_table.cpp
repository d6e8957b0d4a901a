/*
 * Shows the stored rules as editable rows and leads on to the waiting room. At the start the
 * preferences are completed and handed to the rows; from then on each edit goes straight back to
 * the preferences through the rows' callback. Leaving the screen therefore has no save step.
 */
#include "lobby/custom_table.h"

#include "ui/bands.h"
#include "ui/row_layout.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// What changes with the shape of the screen: the panel's size and position and the style of its
// rows.
struct Layout {
    const char* log_line;
    QSizeF panel_size;
    QPointF panel_at;
    RowStyle rows;
};

// Indexed by screen band, so the order matters. The same index goes to `place_rows`, so the
// positions of each row must keep this order too.
constexpr std::array<Layout, settings_band_count> layouts{{
    {"Thin Verticle", {475, 900}, {0, -10}, {0.8, {238, 131}, -100}},
    {"Normal Verticle", {550, 900}, {0, -10}, {0.85, {247, 124}, -100}},
    {"Middle", {600, 900}, {0, 0}, {0.85, {270, 124}, -100}},
    {"Horzontal", {900, 750}, {0, 18}, {1, {238, 136}, -125}},
}};

// clang-format off
constexpr std::array<RowPlaces, 9> row_places{{
    {"Decks",             {{{{0, 260}},   {{-10, 260}},          {{-20, 260}},          {{-125, 160}}}}},
    {"Points",            {{{{200, 260}}, {{210, 260}},          {{220, 260}},          {{125, 160}}}}},
    {"MinBid",            {{{{0, 145}},   {{-10, 145}},          {{-20, 145}},          {{375, 160}}}}},
    {"BidIncrement",      {{{{200, 145}}, {{210, 145}},          {{220, 145}},          {{-125, 10}}}}},
    {"MinTrick",          {{{{0, 30}},    {{-10, 30}},           {{-20, 30}},           {{125, 10}}}}},
    {"ThrowHigher",       {{{{200, 30}},  {{210, 30}},           {{220, 30}},           {{375, 10}}}}},
    {"MustTrumpMarraige", {{{{0, -85}},   {{-10, -95}, {0, 10}}, {{-20, -95}, {0, 10}}, {{-115, -150}, {-10, 10}}}}},
    {"MustBid",           {{{{200, -85}}, {{210, -95}, {0, 10}}, {{220, -95}, {0, 10}}, {{138, -150}, {-13, 10}}}}},
    {"WinnerMultiple",    {{{{100, -240}, {0, 40}, 488}, {{105, -250}, {-5, 50}, 506}, {{110, -250}, {-10, 50}, 552},
                            {{375, -150}, {0, 10}}}}},
}};
// clang-format on

constexpr double panel_margin = 25;

} // namespace

// The callback stores only the rule that was changed, not the whole set.
CustomTable::CustomTable(Scene& scene)
    : Controller(scene),
      rows_(scene, [this](const GameRules& rules, Rule rule) { store_rule(prefs(), rules, rule); }) {
    bind("Continue_Click", [this] { Continue_Click(); });
    bind("main_menu", [this] { load_scene(u"Menu"_s); });
    bind("Select_Table", [this] { Select_Table(); });
}

// The order matters: defaults go in first when nothing is stored, then missing rules are
// completed, and only then are the rules read for the rows.
void CustomTable::load_settings() {
    if (!has_preferences(prefs())) {
        set_defaults(prefs());
    }
    complete_rules(prefs());
    set_sound_on(prefs().get_int("soundOn") == 1);
    rows_.set_rules(stored_rules(prefs()));
}

void CustomTable::size_objects() {
    const std::size_t band = screen_band(aspect());
    const Layout& layout = layouts[band];
    log(QString::fromUtf8(layout.log_line));
    // The content is the panel's width plus the margin, so the narrowest layout asks for 475 + 25
    // = 500.
    canvas().set_content_width(layout.panel_size.width() + panel_margin);
    MainPanel.set_size(layout.panel_size);
    MainPanel.set_anchored_position(layout.panel_at);
    place_rows(MainPanel, row_places, band, layout.rows);
}

void CustomTable::Continue_Click() {
    click();
    // Both keys go before the scene changes, so the waiting room finds no id or code left from an
    // earlier game.
    prefs().remove("game_id");
    prefs().remove("game_code");
    load_scene(u"PregameWaitingRoom"_s);
}

void CustomTable::Select_Table() {
    load_scene(u"SelectTable"_s);
}

} // namespace meldhaven
