// Lists of cards: their text form, the order of a hand, and small searches.
#pragma once

#include "foundation/card.h"

namespace meldhaven {

/// Whether this very card, not just a copy of it, is in the list.
bool contains(const Cards& cards, CardValue card);
int count_cards(const Cards& cards, Value value, Suit suit);
int count_suit(const Cards& cards, Suit suit);

/// Hand order: trump first, then Spades, Hearts, Clubs, Diamonds, each from the Ace down.
constexpr bool sorts_before(CardValue a, CardValue b, Trump trump) {
    // Red and black alternate, so that neighbouring suits are easy to tell apart. Indexed by Suit.
    constexpr std::array places{1, 2, 4, 3};
    const auto place = [&](Suit suit) { return suit == trump ? 0 : places[static_cast<std::size_t>(suit)]; };
    return a.suit == b.suit ? a.value > b.value : place(a.suit) < place(b.suit);
}

namespace Common {

/// The ids joined by commas, as in "12,0,47".
QString Card_List_CSV(const Cards& cards);
/// Skips empty items and keeps repeats. Throws ParseError for an item that is no id of `deck`.
Cards Card_List_From_CSV(QStringView text, const Cards& deck);

/// The cards in hand order, in which copies keep their order; or all of that reversed.
Cards customSort(const Cards& hand, bool reverse, Trump trump);
/// Each physical card once, at its first place.
Cards removeDuplicates(const Cards& cards);
bool has_card(const Cards& hand, Value value, Suit suit);

} // namespace Common
} // namespace meldhaven
