/*
 * Picks the cards that partners pass each other, one at a time until the pass is full. Each pick
 * climbs a ladder of filters from the most wanted kind of card down, with the first remaining card
 * as the last resort. The cards picked so far go into the next pick, which keeps them from being
 * picked again and lets pinochles count on them. The pass back first tries to give away a whole
 * short suit.
 */
#include "rules/computer_exchange.h"

#include "foundation/card_list.h"
#include "foundation/meld_tally.h"
#include "rules/card_filters.h"
#include "rules/ladder.h"
#include "rules/tricks.h"

namespace meldhaven {
namespace {

using enum Suit;
using enum Value;
using namespace card_filters;
using namespace MeldTallyClass;

Cards without(Cards cards, const Cards& unwanted) {
    std::erase_if(cards, [&](CardValue card) { return contains(unwanted, card); });
    return cards;
}

/// The half of a pinochle whose other half the receiver holds or is about to get.
auto completes_pinochle(Value half, const Cards& receiver, const Cards& selected) {
    // Cards already picked count as the receiver's, so once one half is chosen the other becomes
    // worth sending.
    const auto will_hold = [&](Value value, Suit suit) {
        return Common::has_card(receiver, value, suit) || Common::has_card(selected, value, suit);
    };
    // The condition is settled here and not when the filter runs, so the filter has to be built
    // anew for each pick.
    return half == Jack ? when(will_hold(Queen, Spades), the(Jack, Diamonds))
                        : when(will_hold(Jack, Diamonds), the(Queen, Spades));
}

bool is_pinochle_half(CardValue card) {
    return card.is(Queen, Spades) || card.is(Jack, Diamonds);
}

auto unmarried(const Cards& hand) {
    // Refers to the hand without copying it, so the hand must outlive the filter.
    return [&hand](CardValue card) { return !has_suit_marraige(hand, card.suit); };
}

Cards fill_pass(Cards selected, auto next_card) {
    // The pass may start with cards in it, as after `create_void`; only the rest is filled.
    while (std::ssize(selected) < cards_per_pass)
        selected.push_back(next_card(selected));
    return selected;
}

} // namespace

CardValue find_pass_card(const Cards& hand, const Cards& hand2, int skill, const Cards& selected_cards,
                         Trump trump) {
    const Cards candidates = without(without(hand, selected_cards), hand2);
    // A weak player looks for trumps and then aces, and ignores melds. At least one candidate is
    // needed here and below, because the argument of `value_or` is evaluated even when a rung has
    // matched.
    if (skill < 2)
        return climb(candidates, of_suit(trump), any(Ace)).value_or(candidates.at(0));

    // The pinochle rungs apply with diamonds or spades as trump, when one half is itself a trump.
    // That half is tried first.
    const auto pinochle_jack = completes_pinochle(Jack, hand2, selected_cards);
    const auto pinochle_queen = completes_pinochle(Queen, hand2, selected_cards);
    // Judged on the whole hand, picked cards included, unlike the melds in the pass back.
    const bool kings_around = has_kings_around(hand).has_meld;
    // clang-format off
    return climb(candidates,
        when(trump == Diamonds, pinochle_jack),
        when(trump == Diamonds, pinochle_queen),
        when(trump == Spades, pinochle_queen),
        when(trump == Spades, pinochle_jack),
        the(Ace, trump),
        when(!kings_around, the(King, trump)),
        the(Queen, trump),
        the(Ten, trump),
        the(Jack, trump),
        any(Ace),
        the(Nine, trump),
        when(!kings_around, all_of(any(King), unmarried(hand))),
        when(!has_queens_around(hand).has_meld, all_of(any(Queen), unmarried(hand))),
        any(Ten),
        when(!has_jacks_around(hand).has_meld, any(Jack)),
        any(Nine)
    ).value_or(candidates.at(0));
    // clang-format on
}

CardValue find_pass_back_card(const Cards& handin, const Cards& hand2, const Cards& selected_cards,
                              Trump trump) {
    // With hearts or clubs as trump neither half is a trump card, so giving one away costs no
    // trump.
    const bool can_spare_pinochle = trump == Hearts || trump == Clubs;
    const auto gift = climb(without(handin, selected_cards),
                            when(can_spare_pinochle, completes_pinochle(Jack, hand2, selected_cards)),
                            when(can_spare_pinochle, completes_pinochle(Queen, hand2, selected_cards)));
    // With no pinochle to complete, the choice goes by the giver's own hand alone.
    return gift ? *gift : find_pass_back_card(handin, selected_cards, trump);
}

CardValue find_pass_back_card(const Cards& handin, const Cards& selected_cards, Trump trump) {
    // Melds are judged on what is left, so one that an earlier choice broke protects nothing.
    const Cards left = without(handin, selected_cards);
    const bool queens_around = has_queens_around(left).has_meld;
    const bool kings_around = has_kings_around(left).has_meld;
    // Protects both halves while a pinochle is left. The later rungs for jacks and queens use the
    // weaker filter below, which gives up a single pinochle and spares only a double one.
    const auto not_in_pinochle = except(when(has_pinochle(left).has_meld, is_pinochle_half));
    const auto not_in_double_pinochle = except(when(has_double_pinochle(left).has_meld, is_pinochle_half));
    // clang-format off
    return climb(left,
        plain(Nine, trump),
        when(!has_jacks_around(left).has_meld, all_of(plain(Jack, trump), not_in_pinochle)),
        when(!queens_around, all_of(plain(Queen, trump), unmarried(left), not_in_pinochle)),
        when(!kings_around, all_of(plain(King, trump), unmarried(left))),
        plain(Ten, trump),
        when(!queens_around, all_of(plain(Queen, trump), not_in_pinochle)),
        when(!kings_around, plain(King, trump)),
        when(!has_aces_around(left).has_meld, plain(Ace, trump)),
        any(Nine),
        all_of(any(Jack), not_in_double_pinochle),
        all_of(any(Queen), not_in_double_pinochle),
        any(King)
    ).value_or(left.at(0));
    // clang-format on
}

Cards create_void(const Cards& hand, Trump trump) {
    // Giving away a whole suit would take one card out of such a set and break it. Aces need no
    // test here, since a suit that holds an ace is refused below.
    if (has_jacks_around(hand).has_meld || has_queens_around(hand).has_meld ||
        has_kings_around(hand).has_meld)
        return {};

    const bool pinochle = has_pinochle(hand).has_meld;
    const auto spare_suit_of = [&](int length) {
        return [&, length](Suit suit) {
            // The suit must also be free of marriages and, if the hand has a pinochle, be neither
            // of the two suits that form it.
            return count_suit(hand, suit) == length && !Common::has_card(hand, Ace, suit) &&
                   !has_marraiges(suit_cards(hand, suit), trump).has_meld &&
                   !(pinochle && (suit == Diamonds || suit == Spades));
        };
    };
    constexpr std::array order{Hearts, Clubs, Diamonds, Spades};
    // Longer suits come first: with two spare hearts and three spare clubs, the clubs go. A suit
    // of four or more is not considered.
    return suit_cards(hand, climb(order, spare_suit_of(3), spare_suit_of(2), spare_suit_of(1)));
}

Cards computer_choose_cards_to_pass(const Cards& hand, const Cards& hand2, int skill, Trump trump) {
    return fill_pass(
        {}, [&](const Cards& selected) { return find_pass_card(hand, hand2, skill, selected, trump); });
}

Cards computer_choose_cards_to_pass_back(const Cards& hand, const Cards& hand2, Trump trump) {
    // A short suit found by `create_void` takes the first places, and single picks fill up the
    // others.
    return fill_pass(create_void(hand, trump), [&](const Cards& selected) {
        return find_pass_back_card(hand, hand2, selected, trump);
    });
}

Cards computer_choose_cards_to_pass_back(const Cards& hand, Trump trump) {
    // For a giver that does not know the receiver's cards: the same steps without the pinochle
    // gift.
    return fill_pass(create_void(hand, trump),
                     [&](const Cards& selected) { return find_pass_back_card(hand, selected, trump); });
}

} // namespace meldhaven
