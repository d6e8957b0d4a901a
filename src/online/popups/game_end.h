// The ways out of the table: the end of the game with its summary, playing again, and leaving early.
#pragma once

#include "online/table_part.h"
#include "table/ad_flow.h"

namespace meldhaven::online {

class GameEnd : public TablePart {
public:
    GameEnd(Scene& scene, OnlineGame& game);

    void RequestInterstitial() { ads_.RequestInterstitial(); }
    void end_game();
    /// Set by the normal end of the game only.
    std::optional<Team> winners() const { return winners_; }

    void game_summary();
    void hide_summary();
    /// Asks before leaving a game that is still running.
    void are_you_sure();

private:
    void show_winners(Team winners);
    void Send_Game_Finish(Team winners);
    Routine show_ad();
    Routine show_rating();
    void fill_summary_slot(int slot, LocalSeat seat);

    void play_again();
    void confirm_click();
    Routine leave();
    Routine main_menu();
    Routine Send_I_Quit();

    AdFlow ads_{scene()};
    SceneObject& GameSummary = find("GameSummary");
    SceneObject& PlayAgain = find("PlayAgain");
    SceneObject& ConfirmExit = find("ConfirmExit");
    Widget& GSWinnerText = find<Widget>("GSWinnerText");
    Widget& PAWinnerText = find<Widget>("PAWinnerText");

    std::optional<Team> winners_;
    RoutineHandle leaving_;
};

} // namespace meldhaven::online
