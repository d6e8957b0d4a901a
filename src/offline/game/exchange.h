// From the won auction to the melds: trump is named, and four cards go to the bid winner and four come back.
#pragma once

#include "offline/game/stage_of_hand.h"

namespace meldhaven {

class Exchange : public StageOfHand {
public:
    Exchange(Scene& scene, OfflineTable table, std::function<void()> then);

    /// The bid winner names trump.
    void begin();

private:
    void Set_Trump(Suit thetrump);
    void next_pass();
    Cards choose_cards(LocalSeat giver) const;
    void player_pass();
    void pass_cards_click();
    Routine pass_cards(LocalSeat giver, Cards cards);
    Routine pass_cards_to_player(Cards cards2pass);

    int card_passes = 0;
};

} // namespace meldhaven
