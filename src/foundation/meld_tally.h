// The meld evaluator: which melds a list of cards holds, and what they are worth.
#pragma once

#include "foundation/card.h"

namespace meldhaven {

/// What one detector found. Without the meld there are no cards and no points.
struct MeldClass {
    bool has_meld = false;
    Cards meldcards;
    int points = 0;
};

/// One named row of the meld-detail panel.
struct MeldBreakdownClass {
    QString meld_type_display;
    Cards meldcards;
    int points = 0;
};

/// A seat's whole meld. A card that serves several melds scores in each, but is listed once.
struct PlayerMeldClass {
    Cards meldcards;
    int points = 0;

    void Reset() { *this = {}; }
    bool operator==(const PlayerMeldClass&) const = default;
};

namespace MeldTallyClass {

PlayerMeldClass actual_melds(const Cards& hand, Trump trump, bool double_deck);
/// Given a seat's meld cards, the rows add up to the seat's points.
std::vector<MeldBreakdownClass> Meld_Breakdown(const Cards& meldcards, Trump trump, bool double_deck);

MeldClass has_aces_around(const Cards& hand);
MeldClass has_aces_abound(const Cards& hand);
MeldClass has_tripple_aces_around(const Cards& hand, bool double_deck);
MeldClass has_quadruple_aces_around(const Cards& hand, bool double_deck);

MeldClass has_kings_around(const Cards& hand);
MeldClass has_kings_abound(const Cards& hand);
MeldClass has_tripple_kings_around(const Cards& hand, bool double_deck);
MeldClass has_quadruple_kings_around(const Cards& hand, bool double_deck);

MeldClass has_queens_around(const Cards& hand);
MeldClass has_queens_abound(const Cards& hand);
MeldClass has_tripple_queens_around(const Cards& hand, bool double_deck);
MeldClass has_quadruple_queens_around(const Cards& hand, bool double_deck);

MeldClass has_jacks_around(const Cards& hand);
MeldClass has_jacks_abound(const Cards& hand);
MeldClass has_tripple_jacks_around(const Cards& hand, bool double_deck);
MeldClass has_quadruple_jacks_around(const Cards& hand, bool double_deck);

MeldClass has_pinochle(const Cards& hand);
MeldClass has_double_pinochle(const Cards& hand);
MeldClass has_tripple_pinochle(const Cards& hand, bool double_deck);
MeldClass has_quadruple_pinochle(const Cards& hand, bool double_deck);

MeldClass has_run(const Cards& hand, Trump trump_suit);
MeldClass has_double_run(const Cards& hand, Trump trump_suit);
MeldClass has_tripple_run(const Cards& hand, Trump trump_suit);
MeldClass has_quadruple_run(const Cards& hand, Trump trump_suit);

MeldClass has_trump_nines(const Cards& hand, Trump trump);
/// Marriages outside the trump suit.
MeldClass has_marraiges(const Cards& hand, Trump trump);
/// Trump marriages of a hand without a run.
MeldClass has_trump_marraiges(const Cards& hand, Trump trump);
/// Trump marriages beyond the one inside `run`.
MeldClass has_extra_trump_marraiges(const Cards& hand, const Cards& run, Trump trump);
/// Trump marriages beyond the two inside the double run `run`, which already lists their cards.
MeldClass has_extra_extra_trump_marraiges(const Cards& hand, const Cards& run, Trump trump, bool double_deck);

/// The suit's first `cnt` Kings and first `cnt` Queens that are not in `existing`, in hand order.
Cards add_marraige_cards(const Cards& hand, const Cards& existing, Suit suit, int cnt);
bool has_suit_marraige(const Cards& hand, Trump suit);
/// Exactly one card short of a double pinochle.
bool has_three_fourths_pinochle(const Cards& hand);

} // namespace MeldTallyClass
} // namespace meldhaven
