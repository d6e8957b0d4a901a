/*
 * Lays out the scoreboard for the screen's shape and fills in its figures. size_board turns the
 * aspect into a band, the index into the tables below for widths and positions. The show methods
 * copy figures from the shared TableState into the columns; nothing here watches that state, so
 * the matching method must run again after a figure changes.
 */
#include "table/view/score_table.h"

#include "table/view/card_layout.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr double board_height = 165;
constexpr double side_margin = 10;
constexpr double row_step = 35;
// None: the board spans the screen.
constexpr PerBand<std::optional<double>> board_width{{{}, {}, {}, {}, 700, 650}};
constexpr PerBand<double> head_y{-33, -33, -33, -33, -25, -23};
constexpr PerBand<double> first_row_y{-65, -65, -65, -65, -60, -60};
constexpr PerBand<double> label_x{-130, -175, -190, -190, -190, -200};
constexpr PerTeam<PerBand<double>> head_x{{{{-40, -30, -60, -60, -60, -50}, {140, 150, 130, 130, 130, 140}}}};
constexpr PerTeam<PerBand<double>> value_x{
    {{{-20, -20, -60, -60, -60, -50}, {130, 150, 130, 130, 130, 140}}}};

// Rows run downwards as y falls: a start of -65 gives -65, -100 and -135. The position is a copy,
// so stepping it leaves the caller's point alone.
void place_rows(const std::array<SceneObject*, 3>& rows, QPointF position) {
    for (SceneObject* row : rows) {
        row->set_anchored_position(position);
        position.ry() -= row_step;
    }
}

} // namespace

void ScoreTable::size_board() {
    const std::size_t band = table_band(aspect());
    if (const auto width = board_width[band]) {
        Scoreboard.set_anchor({0.5, 1});
        Scoreboard.set_size({*width, board_height});
    } else {
        // With the anchors at both edges the width counts relative to the parent, so -20 makes the
        // board 20 narrower than it.
        Scoreboard.set_anchors({0, 1}, {1, 1});
        Scoreboard.set_size({-2 * side_margin, board_height});
    }
    // Labels and values share first_row_y and the order meld, trick, score, which keeps each
    // number level with its label.
    place_rows(row_labels_, {label_x[band], first_row_y[band]});
    for (const Team team : all_teams) {
        const Column& column = columns_[team];
        column.head.set_anchored_position({head_x[team][band], head_y[band]});
        place_rows({&column.meld, &column.trick, &column.score}, {value_x[team][band], first_row_y[band]});
    }
}

void ScoreTable::show_team_name() {
    columns_[Team::user].head.set_text(u"You & "_s + state_.names[LocalSeat::partner]);
}

void ScoreTable::show_melds() {
    for (const Team team : all_teams) {
        columns_[team].meld.set_number(state_.points_of(team).meld);
    }
}

void ScoreTable::show_trick_points() {
    for (const Team team : all_teams) {
        columns_[team].trick.set_number(state_.team_trick_points[team]);
    }
}

void ScoreTable::show_scores() {
    for (const Team team : all_teams) {
        columns_[team].score.set_number(state_.scores[team]);
    }
}

} // namespace meldhaven
