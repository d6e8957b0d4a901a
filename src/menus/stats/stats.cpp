/*
 * Drives the statistics screen: it decides from the stored account which tab opens, starts the
 * online requests and builds the offline table from the stored counts. The requests run as
 * routines, so the page is usable while they wait, and each component fills its own tab when its
 * reply comes. Without an account the online tab and the player link lead to the login scene,
 * while the other two tabs stay open to everyone.
 */
#include "menus/stats/stats.h"

#include "foundation/game_stats.h"
#include "menus/stats/percent.h"
#include "rules/characters.h"
#include "ui/bands.h"
#include "ui/web_pages.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct Layout {
    QStringView name;
    double width;
    double y;
    QPointF menu_anchor;
    QPointF menu_position;
};

constexpr std::array<Layout, 4> layouts{{
    {u"Super thin...", 475, -25, {0, 1}, {55, -40}},
    {u"Normal Verticle", 500, -25, {0, 1}, {55, -50}},
    {u"Middle", 550, -25, {1, 1}, {-55, -50}},
    {u"Horzontal", 650, 0, {1, 1}, {-55, -50}},
}};

constexpr double page_height = 950;

// Both counts come from the same stored text under the player's name. With 2 wins and 1 loss the
// percentage is 200 / 3, cut to "66%".
Row offline_row(const QString& stats, const QString& name) {
    const int wins = read_wins(stats, name);
    const int losses = read_losses(stats, name);
    return {{u"name"_s, name},
            {u"wins"_s, QString::number(wins)},
            {u"losses"_s, QString::number(losses)},
            {u"percent"_s, format_percent(wins, losses)}};
}

} // namespace

Stats::Stats(Scene& scene) : Controller(scene) {
    bind("tab_click", [this](int index) { tab_click(index); });
    bind("online_tab_click", [this] { online_tab_click(); });
    bind("offline_tab_click", [this] { offline_tab_click(); });
    bind("leader_tab_click", [this] { leader_tab_click(); });
    bind("link_click", [this] { link_click(); });
}

void Stats::on_start() {
    check_login();
    load_offline_stats();
}

void Stats::size_objects() {
    // The band is used directly as an index, so the table's order must match the bands and there
    // must be an entry for each of them.
    const Layout& layout = layouts[screen_band(aspect())];
    log(layout.name.toString());
    StatsCanvas.set_size({layout.width, page_height});
    StatsCanvas.set_local_position({0, layout.y});
    MenuButton.set_anchor(layout.menu_anchor);
    MenuButton.set_anchored_position(layout.menu_position);
}

void Stats::on_back_key() {
    // An open pop-up uses up the key press; the menu gets it only when there was nothing to close.
    if (!leaders_.close_popup()) {
        top_menu_.back_key();
    }
}

void Stats::check_login() {
    if (prefs().has("User_ID") && !prefs().has("SK")) {
        load_scene(u"Login"_s);
    }
    find<Widget>("PlayerName").set_text(player_name);
    picture_of(find("UserAvatar")).show_avatar(prefs().get_int("avatar_index"));
    // The leaders need no account, so they are requested before the check that ends this method
    // for a user without one.
    start(leaders_.Get_Leaders());
    if (account_.user_id <= 0) {
        show_tab(offline_tab_);
        return;
    }
    start(record_.Get_Online_Stats());
    start(record_.Get_Best_Hand());
    start(leaders_.Get_Friends());
    show_tab(online_tab_);
}

void Stats::load_offline_stats() {
    const QString stats = prefs().get_string(game_stats_key);
    Row user = offline_row(stats, user_stats_name);
    // The counts are stored under user_stats_name, so the row can be renamed for display only
    // after they have been looked up.
    user[u"name"_s] = u"You"_s;

    Rows rows{user};
    for (const ComputerCharacter& character : computer_characters) {
        rows.append(offline_row(stats, character.name.toString()));
        rows.last()[u"picture"_s] = character_sprites()[character.picture];
    }
    find<RowList>("OfflinePanel").set_rows(rows);
}

void Stats::tab_click(int index) {
    switch (index) {
    case 0:
        return online_tab_click();
    case 1:
        return offline_tab_click();
    default:
        return leader_tab_click();
    }
}

// Tabs are told apart by address, so the argument must be one of the three members. A copy would
// match none of them and leave all the panels hidden.
void Stats::show_tab(const TabPage& chosen) {
    for (const TabPage* tab : {&online_tab_, &offline_tab_, &leader_tab_}) {
        tab->toggle.fill(tab == &chosen);
        tab->panel.set_shown(tab == &chosen);
    }
}

void Stats::online_tab_click() {
    if (account_.user_id > 0) {
        show_tab(online_tab_);
    } else {
        load_scene(u"Login"_s);
    }
}

void Stats::link_click() {
    if (account_.user_id > 0) {
        open_player_page(platform(), player_name, account_.user_id);
    } else {
        load_scene(u"Login"_s);
    }
}

} // namespace meldhaven
