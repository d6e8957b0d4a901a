// The exchange of four cards between the bid winner and its partner, as both tables play it out.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

/// Gives the user the turn and lets taps pick cards.
void open_selection(TableView& view);
/// Picks a card of the user's hand, or puts it back. A fifth pick puts back the oldest.
void selectDeselect(TableView& view, CardValue card);
/// Puts back every picked card.
void clear_selection(TableView& view);

/// Moves the cards, one after another, to the giver's partner, who is not the user.
Routine pass_cards_to_computer(TableView& view, Cards cards, LocalSeat pass_from);

/// The partner's pass to the user has two steps: the cards are laid out above the hand, and after a pause
/// that a tap ends they join it.
Routine show_passed_cards(TableView& view, Cards cards2pass);
Routine take_passed_cards(TableView& view);

} // namespace meldhaven
