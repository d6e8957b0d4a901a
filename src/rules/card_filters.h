// The words that ladders of cards are written in, such as `when(!kings_around, the(King, trump))`.
#pragma once

#include "foundation/card.h"

namespace meldhaven::card_filters {

constexpr auto any(Value value) {
    return [=](CardValue card) { return card.value == value; };
}
constexpr auto of_suit(Trump suit) {
    return [=](CardValue card) { return card.suit == suit; };
}
constexpr auto the(Value value, Trump suit) {
    return [=](CardValue card) { return card.value == value && card.suit == suit; };
}
/// The value in any suit but trump.
constexpr auto plain(Value value, Trump trump) {
    return [=](CardValue card) { return card.value == value && card.suit != trump; };
}
/// This very card and not a copy; nothing when there is none.
constexpr auto exactly(std::optional<CardValue> wanted) {
    return [=](CardValue card) { return card == wanted; };
}

constexpr auto all_of(auto... filters) {
    return [=](CardValue card) { return (filters(card) && ...); };
}
constexpr auto except(auto filter) {
    return [=](CardValue card) { return !filter(card); };
}
constexpr auto when(bool condition, auto filter) {
    return [=](CardValue card) { return condition && filter(card); };
}

} // namespace meldhaven::card_filters
