// The auction and the naming of trump, whoever's move it is.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class Bidding : public TablePart {
public:
    using TablePart::TablePart;

    /// Opens the turn of the seat that the service has named.
    void next_bid();
    void place_bid(LocalSeat seat, int bid);
    void pass(LocalSeat seat);
    Routine end_bidding(LocalSeat winner);
    /// Opens the first pass of the exchange too.
    void Set_Trump(Suit suit);
};

} // namespace meldhaven::online
