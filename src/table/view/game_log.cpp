/*
 * Records events and chat, and draws them as rows while the panel is open. GameLogList holds the
 * entries; GameLogRows holds the order on screen, with an index into GameLogList or nothing for a
 * divider. New rows go to the end of both the record and the drawn list, so the number of rows
 * drawn tells where to continue. Opening the panel draws whatever came in while it was closed.
 */
#include "table/view/game_log.h"

#include "table/view/card_layout.h"
#include "table/view/card_spread.h"
#include "table/view/seat_panels.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// `top` is the list's upper edge; size_log turns it into a centre.
struct ListPlace {
    double height;
    double top;
};

constexpr PerBand<double> button_scale{0.85, 0.9, 0.9, 0.95, 1, 1};
constexpr PerBand<QSizeF> panel_size{
    {{450, 815}, {475, 815}, {475, 815}, {475, 815}, {650, 850}, {650, 850}}};
constexpr PerBand<double> panel_y{10, 20, 30, 30, 50, 50};
constexpr PerBand<double> list_inset{8, 8, 8, 8, 25, 25};
constexpr PerBand<ListPlace> full_list{
    {{675, 295}, {675, 295}, {675, 295}, {685, 295}, {713, 315}, {713, 315}}};
constexpr PerBand<ListPlace> list_above_chat{
    {{620, 290}, {620, 290}, {620, 290}, {635, 300}, {663, 315}, {663, 315}}};

constexpr int plain_row_height = 55;
constexpr int divider_height = 30;

} // namespace

GameLog::GameLog(Scene& scene, const TableState& state, const SeatPanels& seats, MeldDetail& detail)
    : Component(scene), state_(state), seats_(seats), detail_(detail) {
    bind("show_log", [this] { show_log(); });
    bind("close_log", [this] { close_log(); });
    // The number is the one that row_of stored under "entry". It counts entries, not rows, so
    // dividers do not shift it.
    bind("show_logged_meld", [this](int entry) {
        detail_.show_meld_detail({GameLogList.at(entry).cards, GameLogList.at(entry).trump});
    });
}

void GameLog::log_info(LocalSeat seat, const QString& log_text, const Cards& cards, Trump log_trump) {
    GameLogClass entry = entry_for(seat, log_text, LogType::game_event);
    entry.cards = cards;
    entry.trump = log_trump;
    load_game_log(std::move(entry));
}

void GameLog::log_chat(LocalSeat seat, const QString& chat) {
    load_game_log(entry_for(seat, state_.names[seat] + u": "_s + chat, LogType::chat));
}

GameLogClass GameLog::entry_for(LocalSeat seat, const QString& text, LogType type) const {
    // Read when the entry is made, so a later change of the seat's user leaves older entries as
    // they were.
    const int id = state_.online() ? state_.user_ids[seat] : seat_number(seat);
    return {id, state_.names[seat], seats_.picture(seat), text, type};
}

void GameLog::load_game_log(GameLogClass entry) {
    // Must come before the push: the size is then the index that the new entry will get. An index
    // stays valid when the vector grows, which a pointer would not.
    GameLogRows.emplace_back(GameLogList.size());
    GameLogList.push_back(std::move(entry));
    draw_new_rows();
}

void GameLog::add_game_log_line() {
    GameLogRows.emplace_back();
    draw_new_rows();
}

void GameLog::draw_new_rows() {
    // Nothing is lost by leaving here, as the row is already in GameLogRows and show_log draws it
    // later.
    if (!shown()) {
        return;
    }
    Rows rows = ScrollViewObj.rows();
    // Skips the rows already drawn: with 12 recorded and 9 drawn, it adds the last three. This
    // holds only while the drawn list is a prefix of GameLogRows, so rows must not be removed from
    // or inserted into just one of them.
    for (auto row = GameLogRows.begin() + rows.size(); row != GameLogRows.end(); ++row) {
        rows.append(*row ? row_of(**row) : Row{{u"kind"_s, u"GameLogLine"_s}, {u"height"_s, divider_height}});
    }
    ScrollViewObj.set_rows(rows);
    ScrollViewObj.scroll_to_bottom();
}

Row GameLog::row_of(std::size_t entry) const {
    const GameLogClass& log = GameLogList[entry];
    // The "meld" flag depends on the wording: an entry with cards gets it only if its text
    // contains "meld points". Changing that phrase where the text is written would drop the flag.
    return {{u"kind"_s, log.log_type == LogType::chat ? u"GameLogChatRow"_s : u"GameLogInfoRow"_s},
            {u"entry"_s, static_cast<int>(entry)},
            {u"avatar"_s, log.avatar},
            {u"text"_s, log.log_text},
            {u"cards"_s, log_card_spread(log.cards, looks_)},
            {u"height"_s, log.cards.empty() ? plain_row_height : height_of_row_with(log.cards)},
            {u"meld"_s, !log.cards.empty() && log.log_text.contains(u"meld points")}};
}

void GameLog::size_log() {
    const std::size_t band = table_band(aspect());
    // A private game uses the shorter list, which leaves room for the chat.
    const ListPlace list = (state_.private_game ? list_above_chat : full_list)[band];
    GameLogButton.set_scale(button_scale[band]);
    LogPanel.set_size(panel_size[band]);
    LogPanel.set_local_position({0, panel_y[band]});
    ScrollViewObj.set_size({panel_size[band].width() - 2 * list_inset[band], list.height});
    // The position is that of the centre, so half the height comes off the top edge: 295 - 675 / 2
    // = -42.5.
    ScrollViewObj.set_local_position({0, list.top - list.height / 2});
}

void GameLog::show_log() {
    // The panel has to be shown first, because draw_new_rows does nothing while it is hidden.
    GameLogPanel.show();
    GameLogButton.hide();
    draw_new_rows();
}

void GameLog::close_log() {
    GameLogPanel.hide();
    GameLogButton.show();
    detail_.close_meld_detail();
}

} // namespace meldhaven
