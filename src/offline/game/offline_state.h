// What the offline table knows besides the state that both tables share.
#pragma once

#include "rules/characters.h"
#include "table/table_state.h"

namespace meldhaven {

class Preferences;

struct OfflineState : TableState {
    /// Reads the rules, the card speed and the undo switch. A missing card speed is stored.
    explicit OfflineState(Preferences& prefs);

    bool undoOn = false;
    PerSeat<Traits> traits;
    /// The dealer is not saved, so a resumed game's next hand is the user's to deal.
    LocalSeat deal_turn = LocalSeat::opponent2;
    /// The cards not yet played in this hand.
    Cards cardsinplay;
};

} // namespace meldhaven
