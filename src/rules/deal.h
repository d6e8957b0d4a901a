// Who gets which cards of a shuffled deck.
#pragma once

#include "rules/tricks.h"

namespace meldhaven {

constexpr int packet_size(bool double_deck) {
    return double_deck ? 5 : 3;
}

/// Gives the cards out from the deck's end, a packet at a time, starting with the seat after the dealer.
Hands deal_hands(const Cards& shuffled, LocalSeat dealer, bool double_deck);

} // namespace meldhaven
