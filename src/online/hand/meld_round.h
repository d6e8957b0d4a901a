// The melds, seat by seat from the bid winner, and the surrender that may follow them.
#pragma once

#include "online/wire/requests.h"

namespace meldhaven::online {

class MeldRound : public TablePart {
public:
    using TablePart::TablePart;

    Routine tally_melds();

private:
    Routine lay_down(LocalSeat seat);
    Errand meld_report(LocalSeat seat) const;
    Routine Send_Melds();
    void Send_Bot_Melds(LocalSeat seat) const;
    void fill_best_hand();
    Routine wait_for_own_pass();

    SceneObject& BestHand = find("BestHand");
    SceneObject& BHAvatar = find("BHAvatar");
    Widget& BHText = find<Widget>("BHText");
    SceneObject& BHCards = find("BHCards");
};

} // namespace meldhaven::online
