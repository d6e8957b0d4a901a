// How a computer player weighs its suits: the trump it names, and the trick points it expects with it.
#pragma once

#include "foundation/card.h"

namespace meldhaven {

/// The suit that a computer bid winner names.
Suit choose_trump(const Cards& hand);
/// The suit assumed while bidding, which is not always the one named afterwards.
Suit likely_trump(const Cards& hand);
/// 3 to 20 on a full hand.
int predicted_trick_points(const Cards& hand);

int how_many_in_hand(const Cards& hand, Value value);
int trump_aces_holding(const Cards& cards, Trump trump);
int trump_tens_holding(const Cards& cards, Trump trump);

} // namespace meldhaven
