// Which card a computer seat plays to a trick. An empty hand makes the choice throw std::out_of_range.
#pragma once

#include "rules/tricks.h"

namespace meldhaven {

/// An offline character's card. `hand2` is its partner's hand, and `cardsinplay` every card not yet played.
CardValue computer_choose_trick(const Cards& hand, const Cards& hand2, int skill, const Cards& cardsinplay,
                                const Cards& trickcards, Trump trump, ThrowHigher must_throw_higher);

/// The online form, for a robot or a user whose time ran out. It fears only the other team's cards.
CardValue computer_choose_trick(LocalSeat turn, const Hands& hands, const Cards& trickcards, Trump trump,
                                ThrowHigher must_throw_higher);

/// The card that is least missed; the list's own order decides between equals.
CardValue find_weakest_trick_card(const Cards& cards, Trump trump);
std::optional<CardValue> non_trump_ace(const Cards& cards, Trump trump);
/// The lowest trump, unless it is a counter.
std::optional<CardValue> weakest_trump(const Cards& cards, Trump trump);

} // namespace meldhaven
