// Playing cards as plain values, and the two decks that they come from.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace meldhaven {

/// In the order of the card ids.
enum class Suit : std::uint8_t { Spades, Hearts, Diamonds, Clubs };

/// From weakest to strongest, so values compare as they do in a trick.
enum class Value : std::uint8_t { Nine, Jack, Queen, King, Ten, Ace };

inline constexpr std::array all_suits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
inline constexpr std::array all_values{Value::Nine, Value::Jack, Value::Queen,
                                       Value::King, Value::Ten,  Value::Ace};

/// Empty until the auction's winner has named a suit.
using Trump = std::optional<Suit>;

/// One physical card. Its copies differ in `id`, which is the card's index in its own deck.
struct CardValue {
    int id = 0;
    Value value = Value::Nine;
    Suit suit = Suit::Spades;

    constexpr bool is(Value other_value, Suit other_suit) const {
        return value == other_value && suit == other_suit;
    }
    constexpr bool operator==(const CardValue&) const = default;
};

using Cards = std::vector<CardValue>;

/// "Spades", "Hearts", "Diamonds" or "Clubs"; empty when there is no trump.
QString suit_name(Trump suit);
/// Empty for every text but the four names.
Trump suit_from_name(QStringView name);
/// "Nine" to "Ace".
QString value_name(Value value);

constexpr int deck_size(bool double_deck) {
    return double_deck ? 80 : 48;
}
constexpr int hand_size(bool double_deck) {
    return deck_size(double_deck) / 4;
}

/// The 48 cards of the single deck, indexed by id: suit by suit, values rising, copies side by side.
const Cards& SingleDeckCards();
/// The 80 cards of the double deck, which has no Nines, in the same order.
const Cards& DoubleDeckCards();
/// The deck in play.
const Cards& deck(bool double_deck);

} // namespace meldhaven
