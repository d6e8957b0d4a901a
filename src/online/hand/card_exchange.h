// The two passes of four cards between the bid winner and its partner.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class CardExchange : public TablePart {
public:
    using TablePart::TablePart;

    void open_pass(LocalSeat giver);
    /// Any pass but the partner's to the user.
    Routine pass_cards_to_opponent(Cards cards2pass, LocalSeat pass_from, bool last_pass);
    Routine pass_cards_to_player(Cards cards2pass, bool last_pass);

private:
    void begin_pass();
    void end_pass(LocalSeat receiver, bool last_pass);
};

} // namespace meldhaven::online
