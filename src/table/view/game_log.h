// Everything that has happened at the table, and the panel that lists it.
#pragma once

#include "foundation/records.h"
#include "table/view/meld_detail.h"

namespace meldhaven {

class SeatPanels;

class GameLog : public Component {
public:
    GameLog(Scene& scene, const TableState& state, const SeatPanels& seats, MeldDetail& detail);

    /// An entry's `user_id` is its seat's number offline, and the id of whoever played the seat online.
    const std::vector<GameLogClass>& entries() const { return GameLogList; }

    void log_info(LocalSeat seat, const QString& log_text, const Cards& cards = {}, Trump log_trump = {});
    void log_chat(LocalSeat seat, const QString& chat);
    /// The divider between two hands.
    void add_game_log_line();

    void size_log();
    void show_log();
    /// Closes the meld detail too.
    void close_log();
    bool shown() const { return GameLogPanel.shown(); }

private:
    GameLogClass entry_for(LocalSeat seat, const QString& text, LogType type) const;
    void load_game_log(GameLogClass entry);
    void draw_new_rows();
    Row row_of(std::size_t entry) const;

    const TableState& state_;
    const SeatPanels& seats_;
    MeldDetail& detail_;
    const Looks looks_{prefs()};
    SceneObject& GameLogPanel = find("GameLogPanel");
    SceneObject& GameLogButton = find("GameLogButton");
    SceneObject& LogPanel = find("LogPanel");
    RowList& ScrollViewObj = find<RowList>("ScrollViewObj");

    std::vector<GameLogClass> GameLogList;
    /// Each row's entry, or none for a divider. Rows are drawn only once the log is opened.
    std::vector<std::optional<std::size_t>> GameLogRows;
};

} // namespace meldhaven
