// The end of an offline game with its counts and its offer of another, and leaving the table.
#pragma once

#include "offline/game/stage_of_hand.h"
#include "table/ad_flow.h"

namespace meldhaven {

class GameEnd : public Component {
public:
    GameEnd(Scene& scene, OfflineTable table);

    void end_game();
    /// Leaves for the menu, after the ad if there is one.
    void main_menu();

private:
    void count_result(Team winners);
    Routine show_ad(AdAction ad_action);
    /// Also runs when there was no ad to show.
    void HandleOnAdFullScreenContentClosed(AdAction ad_action);
    Routine show_rating();
    void play_again_prompt();
    bool time_to_offer_online_play();
    void play_again();
    void play_online();

    const OfflineTable table_;
    AdFlow ads_{scene()};
    SceneObject& PlayAgain = find("PlayAgain");
    SceneObject& PlayOnline = find("PlayOnline");
    RoutineHandle leaving_;
};

} // namespace meldhaven
