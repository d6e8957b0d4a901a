/*
 * Deals from the deck's back, dividing a running count by the packet size to find how far past the
 * dealer each card goes.
 */
#include "rules/deal.h"

namespace meldhaven {

Hands deal_hands(const Cards& shuffled, LocalSeat dealer, bool double_deck) {
    Hands hands;
    int dealt = 0;
    for (auto card = shuffled.rbegin(); card != shuffled.rend(); ++card, ++dealt)
        hands[seat_after(dealer, 1 + dealt / packet_size(double_deck))].push_back(*card);
    return hands;
}

} // namespace meldhaven
