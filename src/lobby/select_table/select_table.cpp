/*
 * Lists the public tables, refreshes them while the screen is open, and decides whether the user
 * may enter one. Get_Select_Table requests the list in a loop, and each reply replaces both
 * standing_ and TableList before the rows are rebuilt. Table_Info and Enter_Table look a table up
 * by id in the latest list. Enter_Table hands the chosen id over in the preferences as "TB_ID",
 * from which the table's waiting room takes it.
 */
#include "lobby/select_table/select_table.h"

#include "lobby/waiting/failure_texts.h"
#include "ui/bands.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Counted from the handling of one reply to the next request, so the time that the request takes
// comes on top.
constexpr auto refresh_pause = 10s;
constexpr int list_failed_code = 9;

struct Layout {
    QSizeF panel;
    QSizeF row_background;
    QPointF info_button;
};

// Indexed by the number from screen_band, so the order of the entries matters.
constexpr std::array<Layout, 4> layouts{{
    {{475, 850}, {450, 150}, {362, -48}},
    {{550, 850}, {575, 150}, {435, -48}},
    {{600, 850}, {670, 150}, {485, -48}},
    {{725, 850}, {925, 150}, {615, -48}},
}};

struct RuleWord {
    QStringView text;
    Qt::GlobalColor colour;
};

constexpr RuleWord rule_on{u"ON", Qt::green};
constexpr RuleWord rule_off{u"OFF", Qt::red};
constexpr RuleWord trumps_only{u"TRUMP", Qt::blue};
constexpr RuleWord bidder_wins{u"BIDDER", Qt::green};
constexpr RuleWord score_wins{u"SCORE", Qt::blue};

void show_rule(Widget& label, RuleWord word) {
    label.set_text(word.text.toString());
    label.set("color", QColor(word.colour));
}

// A limit is coloured by whether the user meets it, while a limit of 0 keeps the text ANY and gets
// no colour. The limit on abandoned games has no place in the row and comes up only in
// Enter_Table.
Row table_row(const TableClass& table, const Standing& user) {
    const auto verdict = [](bool admitted) { return QColor(admitted ? Qt::green : Qt::red); };
    Row row{{u"id"_s, table.tid},
            {u"title"_s, table.desc},
            {u"waiting"_s, QString::number(table.waiting)},
            {u"rating"_s, u"ANY"_s},
            {u"trend"_s, u"ANY"_s}};
    if (table.min_rating != 0) {
        row[u"rating"_s] = u"%1+"_s.arg(table.min_rating);
        row[u"ratingColor"_s] = verdict(table.admits_rating(user));
    }
    if (table.min_trend != 0) {
        // A minimum of 30 wins reads as 30 * 100 / 50 = 60 percent.
        row[u"trend"_s] = u">%1%"_s.arg(trend_percent(table.min_trend));
        row[u"trendColor"_s] = verdict(table.admits_trend(user));
    }
    return row;
}

QString trend_refusal(int trend) {
    // Must come before the percentage, which would turn the marker -1 into a trend of -2%.
    if (trend == no_trend) {
        return u"Sorry, you don't have enough experience to join this table, you must play at least 50 games "
               "and show a high winning trend..."_s;
    }
    return u"Sorry, your current winning trend of %1% is not high enough to join this table..."_s.arg(
        trend_percent(trend));
}

} // namespace

SelectTable::SelectTable(Scene& scene) : PanelScreen(scene) {
    bind("Invite_Friends", [this] { Invite_Friends(); });
    bind("close_invite", [this] { InvitePopup.hide(); });
    bind("Play_Now", [this] { Play_Now(); });
    bind_exit("Schedule_Game", u"NewScheduledGame"_s);
    bind("Table_Info", [this](int table_id) { Table_Info(table_id); });
    bind("Close_Info", [this] { InfoPopup.hide(); });
    bind("Enter_Table", [this](int table_id) { Enter_Table(table_id); });
    bind("close_rating_popup", [this] { close_rating_popup(); });
    bind("close_penalty_popup", [this] { PenaltyPopup.hide(); });
}

void SelectTable::on_start() {
    // Fills the list until the first reply is handled.
    list_.show_notice(u"Loading Tables..."_s);
    check_login();
}

void SelectTable::check_login() {
    if (prefs().has("User_ID")) {
        start(Get_Select_Table(prefs().get_int("User_ID")));
    } else {
        load_scene(u"Login"_s);
    }
}

void SelectTable::size_objects() {
    const std::size_t band = screen_band(aspect());
    size_main_panel(layouts[band].panel);
    format_table_button(band);
}

void SelectTable::format_table_button(std::size_t band) {
    const Layout& layout = layouts[band];
    ScrollViewContainer.set("rowBackground", layout.row_background);
    ScrollViewContainer.set("infoButtonAt", layout.info_button);
}

// One press closes one popup at most, and the top menu gets the key only when neither of these two
// is open.
void SelectTable::on_back_key() {
    if (PenaltyPopup.shown()) {
        PenaltyPopup.hide();
    } else if (MinRatingPopup.shown()) {
        MinRatingPopup.hide();
    } else {
        top_menu_.back_key();
    }
}

Routine SelectTable::Get_Select_Table(int user_id) {
    const Payload payload = Payload().add("u", user_id).add("m", 1);
    while (true) {
        const Reply reply = co_await web().send(u"get_select_table.php"_s, payload);
        // Either failure ends the refreshing for good, and it starts again only when the scene
        // does.
        if (reply.failed || reply.error() == list_failed_code) {
            show_error((reply.failed ? failure::no_connection : failure::went_wrong).toString());
            co_return;
        }
        handle_select_table(reply);
        co_await wait(refresh_pause);
    }
}

void SelectTable::handle_select_table(const Reply& reply) {
    // The standing comes from the same reply as the tables and must be set before update_list,
    // which colours the limits by it.
    standing_ = read_standing(reply.text);
    TableList = read_tables(reply.text);
    update_list();
}

void SelectTable::update_list() {
    Rows rows;
    for (const TableClass& table : TableList) {
        rows.append(table_row(table, standing_));
    }
    list_.show_rows(rows, u"Sorry, No Tables Available..."_s);
}

void SelectTable::Invite_Friends() {
    click();
    InvitePopup.show();
}

void SelectTable::Play_Now() {
    click();
    // Drops the code and id of an earlier game before the next scene can find them.
    forget_game();
    load_scene(u"CustomTable"_s);
}

// Only the value 1 counts as ON for the marriage and bidding rules. A table that has left the list
// since its row was drawn leaves the labels as they are.
void SelectTable::Table_Info(int table_id) {
    InfoPopup.show();
    const TableClass* table = find_table(table_id);
    if (!table) {
        return;
    }
    show_rule(TrumpMarriage, table->trump_mar == 1 ? rule_on : rule_off);
    show_rule(MustBid, table->b2w == 1 ? rule_on : rule_off);
    MinTrick.set_number(table->min_trick);
    MinBid.set_number(table->min_bid);
    BidIncrement.set_number(table->bid_inc);
    PointsToWin.set_number(table->p2w);
    show_rule(WhichWinner, table->ww == 0 ? bidder_wins : score_wins);
    // This rule has three states: 0 is off, 1 is on, and any other number means that it holds for
    // trumps only.
    show_rule(MustThrowHigher, table->mth == 0 ? rule_off : table->mth == 1 ? rule_on : trumps_only);
}

// The limits are tested in a fixed order, rating, abandoned games, trend, and the first one that
// fails decides which popup appears.
void SelectTable::Enter_Table(int table_id) {
    const TableClass* listed = find_table(table_id);
    // A table that is no longer listed is tested against the defaults, which set no rating or
    // trend limit but admit no abandoned games.
    const TableClass table = listed ? *listed : TableClass{};
    if (!table.admits_rating(standing_)) {
        MinRatingText.set_text(
            u"Sorry, your current rating of %1 is not high enough to join this table..."_s.arg(
                standing_.player_rating));
        MinRatingPopup.show();
    } else if (!table.admits_abandons(standing_)) {
        PenaltyPopup.show();
    } else if (!table.admits_trend(standing_)) {
        MinTrendText.set_text(trend_refusal(standing_.trend));
        MinTrendPopup.show();
    } else {
        forget_game();
        // Must be stored before the scene loads, since TableWaitingRoom reads it in its
        // constructor.
        prefs().set_int("TB_ID", table_id);
        prefs().save();
        load_scene(u"TableWaitingRoom"_s);
    }
}

// Hides both popups because the binding does not tell which of them was open.
void SelectTable::close_rating_popup() {
    MinRatingPopup.hide();
    MinTrendPopup.hide();
}

// Searches from the back, so the last of several entries with the same id wins. The next refresh
// replaces TableList, so the pointer must not be kept across a wait.
const TableClass* SelectTable::find_table(int table_id) const {
    const auto last = std::ranges::find(TableList.rbegin(), TableList.rend(), table_id, &TableClass::tid);
    return last != TableList.rend() ? &*last : nullptr;
}

void SelectTable::forget_game() {
    prefs().remove("game_code");
    prefs().remove("game_id");
}

} // namespace meldhaven
