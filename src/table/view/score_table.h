// The scoreboard at the top of a table: each team's meld and tricks of the hand, and its game score.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"

namespace meldhaven {

class ScoreTable : public Component {
public:
    ScoreTable(Scene& scene, const TableState& state) : Component(scene), state_(state) {}

    void size_board();

    /// "You & " and the partner's name.
    void show_team_name();
    void show_melds();
    void show_trick_points();
    void show_scores();

private:
    struct Column {
        Widget& head;
        Widget& meld;
        Widget& trick;
        Widget& score;
    };

    const TableState& state_;
    SceneObject& Scoreboard = find("Scoreboard");
    const std::array<SceneObject*, 3> row_labels_{&find("SC_Meld"), &find("SC_Trick"), &find("SC_Score")};
    const PerTeam<Column> columns_{{{
        {find<Widget>("SC_You"), find<Widget>("SC_You_Meld"), find<Widget>("SC_You_Trick"),
         find<Widget>("SC_You_Score")},
        {find<Widget>("SC_Opponents"), find<Widget>("SC_Opponents_Meld"), find<Widget>("SC_Opponents_Trick"),
         find<Widget>("SC_Opponents_Score")},
    }}};
};

} // namespace meldhaven
