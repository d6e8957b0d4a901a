// Which cards a computer seat passes: four to its partner who won the bid, or four back as the winner.
// A hand of fewer than four cards makes these functions throw std::out_of_range.
#pragma once

#include "foundation/card.h"

namespace meldhaven {

inline constexpr int cards_per_pass = 4;
/// The skill with which the online robots, and a user whose time ran out, give their cards.
inline constexpr int online_pass_skill = 3;

/// The four cards that `hand` gives to the bid winner's `hand2`, in the order chosen.
Cards computer_choose_cards_to_pass(const Cards& hand, const Cards& hand2, int skill, Trump trump);
/// The four cards that the bid winner returns to its partner's `hand2`, in the order chosen.
Cards computer_choose_cards_to_pass_back(const Cards& hand, const Cards& hand2, Trump trump);
/// The online form, which never tries to complete a pinochle for the partner.
Cards computer_choose_cards_to_pass_back(const Cards& hand, Trump trump);

/// The next card to give, after `selected_cards`.
CardValue find_pass_card(const Cards& hand, const Cards& hand2, int skill, const Cards& selected_cards,
                         Trump trump);
/// The next card to return, after `selected_cards`.
CardValue find_pass_back_card(const Cards& handin, const Cards& hand2, const Cards& selected_cards,
                              Trump trump);
/// The online form.
CardValue find_pass_back_card(const Cards& handin, const Cards& selected_cards, Trump trump);
/// A whole short suit that the bid winner can spare, so that it can trump that suit; possibly nothing.
Cards create_void(const Cards& hand, Trump trump);

} // namespace meldhaven
