/*
 * Works out the legal cards, the winner and the points of a trick, and whether a leader can claim
 * all that is left. Ranking rests on `trick_card_beat`, where an equal copy played later loses.
 * Points count Kings, Tens and Aces, and a claim adds the last trick's bonus to the counters in
 * all hands.
 */
#include "rules/tricks.h"

#include <algorithm>

namespace meldhaven {
namespace {

Cards cards_where(const Cards& cards, auto wanted) {
    Cards found;
    found.reserve(cards.size());
    std::ranges::copy_if(cards, std::back_inserter(found), wanted);
    return found;
}

int count_counters(const Cards& cards) {
    return static_cast<int>(std::ranges::count_if(cards, is_counter));
}

} // namespace

Cards suit_cards(const Cards& hand, Trump suit) {
    return cards_where(hand, [suit](CardValue card) { return card.suit == suit; });
}

Cards legal_tricks(const Cards& hand, const Cards& trickcards, Trump trump, ThrowHigher must_throw_higher) {
    if (trickcards.empty())
        return hand;
    const Suit led = trickcards.front().suit;

    if (must_throw_higher == ThrowHigher::on ||
        (must_throw_higher == ThrowHigher::when_trump_led && led == trump)) {
        // Only the led suit sets the bar: a trump played on another suit need not be beaten.
        Value bar = trickcards.front().value;
        for (const CardValue card : trickcards)
            if (card.suit == led)
                bar = std::max(bar, card.value);
        // If a King and then a Ten of the led suit lie on the table, the bar is Ten, so of a Queen
        // and an Ace in hand only the Ace is legal. With nothing above the bar, the ordinary duty
        // to follow suit applies.
        Cards higher =
            cards_where(hand, [=](CardValue card) { return card.suit == led && card.value > bar; });
        if (!higher.empty())
            return higher;
    }
    // With no trump named, the second suit matches nothing and a hand without the led suit is
    // free.
    for (const Trump suit : {Trump(led), trump})
        if (Cards cards = suit_cards(hand, suit); !cards.empty())
            return cards;
    return hand;
}

int winning_position(const Cards& trickcards, Trump trump) {
    std::size_t best = 0;
    for (std::size_t later = 1; later < trickcards.size(); ++later)
        if (trick_card_beat(trickcards[later], trickcards[best], false, trump))
            best = later;
    return static_cast<int>(best);
}

int trick_points(const Cards& trickcards, bool last_trick, bool double_deck) {
    return count_counters(trickcards) + (last_trick ? last_trick_bonus(double_deck) : 0);
}

bool has_trumps(const Cards& hand, Trump trump) {
    return std::ranges::any_of(hand, [trump](CardValue card) { return card.suit == trump; });
}

bool trump_aces_left(const Cards& hand, Trump trump) {
    return std::ranges::all_of(
        hand, [trump](CardValue card) { return card.suit == trump || card.value == Value::Ace; });
}

bool can_take_the_rest(LocalSeat player_turn, const Hands& hands, Trump trump) {
    // A led trump wins because nobody else holds one, and a led plain Ace can at most be matched
    // by a later copy, which loses. The size check also shuts out an empty hand, which
    // `trump_aces_left` accepts.
    return hands[player_turn].size() >= 2 && trump_aces_left(hands[player_turn], trump) &&
           std::ranges::none_of(all_seats, [&](LocalSeat seat) {
               return seat != player_turn && has_trumps(hands[seat], trump);
           });
}

int claimed_points(const Hands& hands, bool double_deck) {
    int points = last_trick_bonus(double_deck);
    for (const Cards& hand : hands)
        points += count_counters(hand);
    return points;
}

} // namespace meldhaven
