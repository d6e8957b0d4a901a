// How both tables tell of the auction and of trump.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

/// The log line and the seat's mark.
void announce_bid(TableView& view, LocalSeat seat, int amount);
/// The sound, the log line and the seat's mark.
void announce_pass(TableView& view, LocalSeat seat);
/// Raises a winning bid that is below the minimum, names the high bidder and gives that seat the turn.
void announce_bid_winner(TableView& view);
/// Sets trump, sorts the hands by it, and takes the auction's marks off all seats but the winner's.
void announce_trump(TableView& view, Suit trump);

} // namespace meldhaven
