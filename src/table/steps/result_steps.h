// The end of a hand and of the game, as both tables tell them.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

/// Adds the hand to the scores, says how the bid went, and closes the hand in the log.
void score_and_announce_hand(TableView& view);
/// "(tap screen to continue)", for five seconds at most.
Routine pause_after_hand(TableView& view);
/// Forgets the hand's melds and trick points, on the scoreboard too.
void clear_hand_points(TableView& view);

/// Ends the game and names the winners.
void announce_game_winner(TableView& view, Team winners);

/// Whether a log line is the one that closes a hand.
bool is_hand_result(const QString& log_text);

} // namespace meldhaven
