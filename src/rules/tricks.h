// The play of the tricks: which cards are legal, who wins, what a trick is worth, and claiming the rest.
#pragma once

#include "foundation/card.h"
#include "foundation/seats.h"
#include "rules/game_rules.h"

namespace meldhaven {

using Hands = PerSeat<Cards>;

constexpr auto next_turn(Seat auto current_turn) {
    return next_seat(current_turn);
}
constexpr auto next_deal(Seat auto last_deal) {
    return next_seat(last_deal);
}

inline QString get_display_value(CardValue card) {
    return value_name(card.value);
}

/// The hand's cards of one suit, in hand order.
Cards suit_cards(const Cards& hand, Trump suit);

/// The cards that may be played to the trick, in hand order. Never empty unless the hand is.
Cards legal_tricks(const Cards& hand, const Cards& trickcards, Trump trump, ThrowHigher must_throw_higher);

/// Whether `card1` beats `card2`; `card1first` says that it was played earlier.
constexpr bool trick_card_beat(CardValue card1, CardValue card2, bool card1first, Trump trump) {
    if (card1.suit == card2.suit)
        return card1.value == card2.value ? card1first : card1.value > card2.value;
    return card1.suit == trump || (card2.suit != trump && card1first);
}

/// The position of the best card in a trick that is not empty.
int winning_position(const Cards& trickcards, Trump trump);

/// `turn` is the seat that played the trick's last card.
template <Seat S>
S who_won_trick(const Cards& trickcards, S turn, Trump trump) {
    return seat_after(turn, 1 - static_cast<int>(trickcards.size()) + winning_position(trickcards, trump));
}

/// Kings, Tens and Aces, which are worth a trick point each.
constexpr bool is_counter(CardValue card) {
    return card.value >= Value::King;
}
constexpr int last_trick_bonus(bool double_deck) {
    return double_deck ? 2 : 1;
}
/// Every counter of the deck, and the last trick.
constexpr int trick_points_in_hand(bool double_deck) {
    return (double_deck ? 48 : 24) + last_trick_bonus(double_deck);
}
int trick_points(const Cards& trickcards, bool last_trick, bool double_deck);

bool has_trumps(const Cards& hand, Trump trump);
/// Whether the hand holds nothing but trumps and Aces.
bool trump_aces_left(const Cards& hand, Trump trump);
/// Whether the seat about to lead cannot lose another trick, and so claims them all.
bool can_take_the_rest(LocalSeat player_turn, const Hands& hands, Trump trump);
/// What a claim is worth: every counter still held, and the last trick.
int claimed_points(const Hands& hands, bool double_deck);

} // namespace meldhaven
