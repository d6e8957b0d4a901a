// The deal, as both tables play it out.
#pragma once

#include "table/table_view.h"

namespace meldhaven {

inline constexpr QStringView deal_log_suffix = u" deals the deck...";

/// Names and lights the dealer, and lays the deck before that seat.
void announce_deal(TableView& view, LocalSeat dealer);
void log_deal(TableView& view, LocalSeat dealer);
/// Deals all of `Deck` in sixteen packets. It ends with the hands dealt and the turn at the dealer.
Routine deal_packets(TableView& view, LocalSeat dealer);

} // namespace meldhaven
