// What a computer player expects to meld while it bids, before trump is known.
#pragma once

#include "foundation/card.h"

namespace meldhaven::MeldTallyClass {

int preliminary_marraige_points(const Cards& hand);
int preliminary_meld_points(const Cards& hand, bool double_deck);

inline constexpr int run_length = 5;

/// How many of a run's values the hand holds in the suit.
int parts_of_run(const Cards& hand, Suit suit);
/// The most that it holds in any one suit.
int parts_of_run(const Cards& hand);

/// These three hold when exactly one suit lacks the card.
bool might_have_aces_around(const Cards& hand);
bool might_have_kings_around(const Cards& hand);
bool might_have_queens_around(const Cards& hand);
/// One card short of a run, and that card is not the Ace.
bool might_have_run(const Cards& hand, Suit suit);

/// The meld that the partner is expected to add. Only a player of skill 3 looks at the partner's `phand`.
int partners_predicted_meld_points(const Cards& hand, const Cards& phand, int risk, int skill);
/// The same estimate, with `widow` alone standing for both hands together.
int predicted_meld_points(const Cards& hand, int risk, int skill, const Cards& widow);

} // namespace meldhaven::MeldTallyClass
