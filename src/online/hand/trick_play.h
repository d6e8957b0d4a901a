// The tricks: each seat's turn, its card, the taking of a full trick, and the claim of the rest.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

enum class EarlyEnd { surrender, take_rest };

class TrickPlay : public TablePart {
public:
    using TablePart::TablePart;

    /// The seat on turn leads.
    void next_trick();
    /// The turn of any seat but the user's.
    void await_card_of(LocalSeat seat);
    /// The seat on turn plays the card. Every card comes this way, the user's too.
    Routine ThrowTrick(CardValue card);
    /// Tells the service of a hand that is not played to its last trick.
    void Send_End_Trick(EarlyEnd end);

private:
    void next_trick_turn();
    Routine end_trick();
    Routine take_trick(LocalSeat winner);
    Routine take_the_rest(LocalSeat player_turn);
};

} // namespace meldhaven::online
