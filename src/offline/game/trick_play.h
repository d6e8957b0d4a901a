// From the melds to the last card of an offline hand, unless the bidders surrender or a seat claims the rest.
#pragma once

#include "offline/game/stage_of_hand.h"

namespace meldhaven {

class TrickPlay : public StageOfHand {
public:
    using StageOfHand::StageOfHand;

    /// Shows the melds; then the bid winner leads.
    Routine tally_melds();
    /// Starts the trick that `trick_starter` leads, or goes on with the one on the table.
    void next_trick_turn();
    Routine player_throw_trick(CardValue card);

private:
    void next_trick();
    void player_trick();
    void computer_trick();
    Routine ThrowTrick(CardValue card);
    Routine end_trick();
    Routine take_trick(LocalSeat winner);
    Routine take_the_rest(LocalSeat player_turn);
};

} // namespace meldhaven
