// The laying down of the melds, as both tables play it out.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

/// Works out the seat's meld from its hand.
void count_meld(TableState& state, LocalSeat seat);

/// Shows and logs the seat's meld until it is dismissed, for five seconds at most, and moves the turn on.
/// `in_place_of_widget` is shown for that time instead of the meld widget; any tap dismisses it.
Routine display_meld_cards(TableView& view, LocalSeat pos, SceneObject* in_place_of_widget = nullptr);
/// Puts the seat's meld cards in hand order, as the display does first.
void sort_meld_cards(TableState& state, LocalSeat seat);

/// The bidding team gives up: the message, a pause, and the hands are cleared away.
Routine surrender(TableView& view, SurrenderReason reason);

} // namespace meldhaven
