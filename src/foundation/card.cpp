/*
 * Builds each deck once, on first use, and translates suits and values to their English names. The
 * name tables are indexed by the enums' numbers, so they must keep the enums' order.
 */
#include "foundation/card.h"

namespace meldhaven {
namespace {

constexpr std::array<QStringView, all_suits.size()> suit_names{u"Spades", u"Hearts", u"Diamonds", u"Clubs"};
constexpr std::array<QStringView, all_values.size()> value_names{u"Nine", u"Jack", u"Queen",
                                                                 u"King", u"Ten",  u"Ace"};

// The id is the deck's size before the card is added, which makes it the card's index. Values
// below `lowest` take up no ids: with Jack and 4 copies, the Jacks of Spades are 0 to 3, the
// Queens 4 to 7, and 4 suits of 5 values give 80 cards.
Cards make_deck(Value lowest, int copies) {
    Cards cards;
    for (const Suit suit : all_suits)
        for (const Value value : all_values)
            for (int copy = 0; value >= lowest && copy < copies; ++copy)
                cards.push_back({static_cast<int>(cards.size()), value, suit});
    return cards;
}

} // namespace

QString suit_name(Trump suit) {
    return suit ? suit_names[static_cast<std::size_t>(*suit)].toString() : QString();
}

Trump suit_from_name(QStringView name) {
    for (const Suit suit : all_suits)
        if (name == suit_names[static_cast<std::size_t>(suit)])
            return suit;
    return std::nullopt;
}

QString value_name(Value value) {
    return value_names[static_cast<std::size_t>(value)].toString();
}

const Cards& SingleDeckCards() {
    static const Cards cards = make_deck(Value::Nine, 2);
    return cards;
}

const Cards& DoubleDeckCards() {
    static const Cards cards = make_deck(Value::Jack, 4);
    return cards;
}

const Cards& deck(bool double_deck) {
    return double_deck ? DoubleDeckCards() : SingleDeckCards();
}

} // namespace meldhaven
