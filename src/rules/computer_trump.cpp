/*
 * Picks a trump suit from full runs, suit lengths and Aces, and turns a hand into expected trick
 * points. Both suit choices try their rules over a fixed order of suits and share one last resort.
 * The estimate builds on the suit assumed for bidding, not on the one named later.
 */
#include "rules/computer_trump.h"

#include "foundation/card_list.h"
#include "foundation/meld_estimates.h"
#include "rules/ladder.h"

namespace meldhaven {
namespace {

using enum Suit;
using enum Value;

/// The orders in which suits that are otherwise equal are preferred.
constexpr std::array by_length_order{Spades, Diamonds, Clubs, Hearts};
constexpr std::array by_run_order{Hearts, Diamonds, Spades, Clubs};

// Suits of equal length all count as longest, so some suit passes even for an empty hand.
// `longest_suit` relies on this when it takes the value unchecked.
bool is_longest(const Cards& hand, Suit suit) {
    const int length = count_suit(hand, suit);
    return std::ranges::all_of(all_suits, [&](Suit other) { return count_suit(hand, other) <= length; });
}

bool has_full_run(const Cards& hand, Suit suit) {
    return MeldTallyClass::parts_of_run(hand, suit) == MeldTallyClass::run_length;
}

bool is_longest_with_ace(const Cards& hand, Suit suit) {
    return Common::has_card(hand, Ace, suit) && is_longest(hand, suit);
}

/// The last resort of both trump ladders.
Suit longest_suit(const Cards& hand) {
    return climb(
               by_length_order, [&](Suit suit) { return is_longest_with_ace(hand, suit); },
               [&](Suit suit) { return is_longest(hand, suit); })
        .value();
}

/// How many of its trumps a hand expects to win tricks with, judged by the top cards among them.
int winning_trumps(int length, int aces, int tens) {
    if (aces == 2 && tens >= 1)
        return length;
    if (aces == 1 && (tens == 1 || tens == 2))
        return length - 1;
    if ((aces == 1 && tens == 0) || (aces == 0 && tens == 2))
        return length - 2;
    if (aces == 0 && tens == 1 && length >= 4)
        return length - 3;
    return std::max(length - 4, 0);
}

} // namespace

// With full runs of six cards each in Hearts and Spades, this names Hearts, while `likely_trump`
// assumes Spades because it tries the suits in another order.
Suit choose_trump(const Cards& hand) {
    return climb(
               by_run_order, [&](Suit suit) { return has_full_run(hand, suit) && is_longest(hand, suit); },
               [&](Suit suit) { return has_full_run(hand, suit); })
        .value_or(longest_suit(hand));
}

Suit likely_trump(const Cards& hand) {
    const auto full_runs =
        std::ranges::count_if(all_suits, [&](Suit suit) { return has_full_run(hand, suit); });
    // A single full run is taken even when another suit is longer; a second run switches this rule
    // off.
    const auto is_only_run = [&](Suit suit) { return full_runs == 1 && has_full_run(hand, suit); };
    const auto is_long_and_near_a_run = [&](Suit suit) {
        return is_longest_with_ace(hand, suit) && MeldTallyClass::parts_of_run(hand, suit) >= 4;
    };
    return climb(by_length_order, is_only_run, is_long_and_near_a_run).value_or(longest_suit(hand));
}

int predicted_trick_points(const Cards& hand) {
    constexpr std::array points_by_strength{0, 1, 2, 3, 4, 6, 10, 12, 15, 15, 18, 18, 20};
    constexpr int base_strength = 3;

    const Suit trump = likely_trump(hand);
    const int trump_aces = trump_aces_holding(hand, trump);
    const int other_aces = how_many_in_hand(hand, Ace) - trump_aces;
    // Five trumps with one Ace and one Ten give 4 winners; with one Ace elsewhere the strength is
    // 3 + 1 + 4 = 8, worth 15 points.
    const int strength = base_strength + other_aces +
                         winning_trumps(count_suit(hand, trump), trump_aces, trump_tens_holding(hand, trump));
    // A strength above 12 is held at the last entry. The sum cannot fall below 2, since a lone
    // trump Ace counts as -1, so the cast never wraps.
    return points_by_strength[std::min(static_cast<std::size_t>(strength), points_by_strength.size() - 1)];
}

int how_many_in_hand(const Cards& hand, Value value) {
    return static_cast<int>(std::ranges::count(hand, value, &CardValue::value));
}

int trump_aces_holding(const Cards& cards, Trump trump) {
    return trump ? count_cards(cards, Ace, *trump) : 0;
}

int trump_tens_holding(const Cards& cards, Trump trump) {
    return trump ? count_cards(cards, Ten, *trump) : 0;
}

} // namespace meldhaven
