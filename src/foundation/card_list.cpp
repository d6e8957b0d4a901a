/*
 * Turns lists of cards into text and back, and sorts, counts and searches them. Reading takes each
 * number as a position in the deck, so a round trip needs a deck whose cards lie at the positions
 * that their ids name. The arguments stay unchanged and each result is a new list.
 */
#include "foundation/card_list.h"

#include "foundation/common.h"

#include <algorithm>

namespace meldhaven {

bool contains(const Cards& cards, CardValue card) {
    return std::ranges::find(cards, card) != cards.end();
}

int count_cards(const Cards& cards, Value value, Suit suit) {
    return static_cast<int>(
        std::ranges::count_if(cards, [=](CardValue card) { return card.is(value, suit); }));
}

int count_suit(const Cards& cards, Suit suit) {
    return static_cast<int>(std::ranges::count(cards, suit, &CardValue::suit));
}

QString Common::Card_List_CSV(const Cards& cards) {
    QString text;
    for (const CardValue card : cards) {
        // Every number has at least one digit, so an empty text can only mean the first card.
        if (!text.isEmpty())
            text += u',';
        text += QString::number(card.id);
    }
    return text;
}

Cards Common::Card_List_From_CSV(QStringView text, const Cards& deck) {
    Cards cards;
    for (const QStringView item : text.tokenize(u',', Qt::SkipEmptyParts)) {
        const std::optional<int> id = parse_int(item);
        // The range check must precede the index: with a deck of 48, "47" passes while "48" and
        // "-1" throw.
        if (!id || *id < 0 || *id >= std::ssize(deck))
            throw ParseError("a card list names a card that the deck lacks");
        cards.push_back(deck[static_cast<std::size_t>(*id)]);
    }
    return cards;
}

Cards Common::customSort(const Cards& hand, bool reverse, Trump trump) {
    Cards sorted = hand;
    // Copies of one face tie in this comparison, so only a stable sort keeps their order.
    std::ranges::stable_sort(sorted, [trump](CardValue a, CardValue b) { return sorts_before(a, b, trump); });
    if (reverse)
        std::ranges::reverse(sorted);
    return sorted;
}

Cards Common::removeDuplicates(const Cards& cards) {
    Cards distinct;
    distinct.reserve(cards.size());
    for (const CardValue card : cards)
        if (!contains(distinct, card))
            distinct.push_back(card);
    return distinct;
}

bool Common::has_card(const Cards& hand, Value value, Suit suit) {
    return std::ranges::any_of(hand, [=](CardValue card) { return card.is(value, suit); });
}

} // namespace meldhaven
