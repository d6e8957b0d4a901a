// The tricks, as both tables play them out.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

/// Whether a tap on the card plays it now.
bool is_playable(const TableView& view, CardValue card);
/// Asks the user for a card and greys those that may not be played.
void prompt_for_card(TableView& view);
/// Half a second after the user's card, shows the rest of the hand ungreyed and closed up.
Routine tidy_hand_after_play(TableView& view);

/// The seat on turn plays the card. It ends a moment after the card has landed.
Routine play_into_trick(TableView& view, CardValue card);
/// Says and logs who takes the full trick, whose last card the seat on turn played.
LocalSeat announce_trick_winner(TableView& view);
/// Adds what the trick on the table is worth to the winner's team, and gives that number.
int tally_trick_points(TableState& state, LocalSeat winner);
/// The trick's cards fly to the winner and vanish. They stay in `trickcards`.
Routine collect_trick(TableView& view, LocalSeat winner);

/// The seat claims the remaining tricks: the hands are shown, taken and emptied. Gives the points, which have
/// been added to its team but are not yet shown.
Task<int> claim_the_rest(TableView& view, LocalSeat player_turn);
/// Shows the points of a claim, and pauses before the end of the hand.
Routine show_claimed_points(TableView& view);

} // namespace meldhaven
