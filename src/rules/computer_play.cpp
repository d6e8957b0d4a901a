/*
 * Picks one card for a computer seat by trying ordered rules on the sorted legal cards, and gives
 * up the weakest card when no rule fits. Choice holds those cards, and the number of cards already
 * in the trick selects the rules. Expert play also weighs an Unseen, which each public overload
 * fills from its own source of cards. Skill 1 looks at the trick alone. Once a card has been led,
 * the legal cards that can win all share one suit, so their sorted order is simply low to high.
 */
#include "rules/computer_play.h"

#include "foundation/card_list.h"
#include "rules/card_filters.h"
#include "rules/computer_trump.h"
#include "rules/ladder.h"

#include <QLoggingCategory>

namespace meldhaven {
namespace {

using enum Value;
using namespace card_filters;

Q_LOGGING_CATEGORY(play_log, "meldhaven.rules")

/// A low trump is led only from a long trump suit, and only when few are out against it.
constexpr int fewest_trumps_to_lead_low = 4;
constexpr int most_unseen_trumps_to_lead_low = 7;

// The venue changes the second player's fallback and the third player's rules; for a lead it
// decides only whether a line is logged.
enum class Venue { offline, online };

/// All that a player remembers of the cards that may still be played against it.
struct Unseen {
    /// The first in hand order: the highest trump while there is one.
    std::optional<CardValue> best;
    int trumps = 0;

    void add(CardValue card, Trump trump) {
        if (!best || sorts_before(card, *best, trump))
            best = card;
        trumps += card.suit == trump ? 1 : 0;
    }
};

/// One choice of a card. The ladders meet the legal cards from the lowest up, trumps last.
class Choice {
public:
    Choice(const Cards& hand, const Cards& trick, Trump trump, ThrowHigher must_throw_higher)
        : legal_(Common::customSort(legal_tricks(hand, trick, trump, must_throw_higher), true, trump)),
          trick_(trick), trump_(trump) {}

    bool is_legal(CardValue card) const { return contains(legal_, card); }
    CardValue as_beginner() const;
    CardValue as_expert(const Cards& partner_hand, const Unseen& unseen, Venue venue) const;

private:
    CardValue lead(const Cards& partner_hand, const Unseen& unseen, Venue venue) const;
    CardValue second(const Unseen& unseen, Venue venue) const;
    CardValue third(const Unseen& unseen, Venue venue) const;
    CardValue fourth() const;

    /// Wins against `earlier` when played after it.
    auto beats(std::optional<CardValue> earlier) const {
        // An equal copy played earlier wins, so a second Ten of Hearts does not beat the first.
        // With no `earlier` card, every card passes.
        return
            [=, this](CardValue card) { return !earlier || trick_card_beat(card, *earlier, false, trump_); };
    }
    /// Is still winning once `later` has been played after it.
    auto survives(std::optional<CardValue> later) const {
        // Here the equal copy comes later and loses, so a tie is enough.
        return [=, this](CardValue card) { return !later || trick_card_beat(card, *later, true, trump_); };
    }
    auto first_plain_ace() const { return exactly(non_trump_ace(legal_, trump_)); }

    /// A trick point for a partner who looks like taking the trick.
    std::optional<CardValue> counter_for_partner() const { return climb(legal_, any(King), any(Ten)); }

    // Within a rule the first card that fits is played, so passing `legal_` yields the lowest
    // winner and `descending()` the highest. The same list order breaks ties in the discard.
    CardValue play_or_discard(const Cards& cards, const auto&... rules) const {
        const std::optional<CardValue> card = climb(cards, rules...);
        return card ? *card : find_weakest_trick_card(cards, trump_);
    }
    /// Reversed and not sorted anew, so that copies come in the order in which the hand holds them.
    Cards descending() const { return {legal_.rbegin(), legal_.rend()}; }
    CardValue highest() const { return descending().at(0); }

    Cards legal_;
    // Held by reference, so the trick must outlive this object.
    const Cards& trick_;
    Trump trump_;
};

// The second player wins with its lowest winner. The third and fourth use the highest card that
// beats the first two, even though one of those is the partner's.
CardValue Choice::as_beginner() const {
    switch (trick_.size()) {
    case 0:
        return highest();
    case 1:
        return play_or_discard(legal_, beats(trick_[0]));
    default: // A beginner never looks at the third card.
        return play_or_discard(descending(), all_of(beats(trick_[0]), beats(trick_[1])));
    }
}

CardValue Choice::as_expert(const Cards& partner_hand, const Unseen& unseen, Venue venue) const {
    switch (trick_.size()) {
    case 0:
        return lead(partner_hand, unseen, venue);
    case 1:
        return second(unseen, venue);
    case 2:
        return third(unseen, venue);
    default:
        return fourth();
    }
}

CardValue Choice::lead(const Cards& partner_hand, const Unseen& unseen, Venue venue) const {
    // A leader may play any card, and trumps sort last, so `highest()` is that Ace.
    if (trump_aces_holding(legal_, trump_) > 0) {
        if (venue == Venue::offline)
            qCDebug(play_log, "Step 1 throw my trump ace");
        return highest();
    }
    const std::optional<CardValue> partner_ace = non_trump_ace(partner_hand, trump_);
    const auto in_suit_of_partner_ace = [&](CardValue card) {
        return partner_ace && card.suit == partner_ace->suit;
    };
    // Four trumps in hand with seven unseen allow the low lead; an eighth unseen one rules it out.
    // While any trump is unseen, the `survives(unseen.best)` rule accepts nothing, since a trump
    // beats every plain card.
    const bool draws_trumps = unseen.trumps <= most_unseen_trumps_to_lead_low &&
                              std::ranges::count_if(legal_, of_suit(trump_)) >= fewest_trumps_to_lead_low;
    // clang-format off
    return play_or_discard(legal_,
        first_plain_ace(),
        all_of(except(of_suit(trump_)), survives(unseen.best)),
        all_of(in_suit_of_partner_ace, is_counter),
        exactly(draws_trumps ? weakest_trump(legal_, trump_) : std::nullopt));
    // clang-format on
}

// Say a King of Clubs is led, Clubs are not trump, a trump is unseen, and the Ten and Ace of Clubs
// are legal. Neither survives the trump, so offline falls back on the Ace, while online discards
// the Ten.
CardValue Choice::second(const Unseen& unseen, Venue venue) const {
    return play_or_discard(legal_, all_of(beats(trick_[0]), survives(unseen.best)),
                           when(venue == Venue::offline, all_of(first_plain_ace(), beats(trick_[0]))));
}

CardValue Choice::third(const Unseen& unseen, Venue venue) const {
    const CardValue partner_card = trick_[0];
    const CardValue rival_card = trick_[1];
    // A partner's Ace counts as winning unless it is plain and the rival trumped it, whatever is
    // still unseen. The counter given to the partner is a King before a Ten, never an Ace; without
    // either, the rules below try to take the trick.
    const bool ace_holds =
        partner_card.value == Ace && (partner_card.suit == trump_ || rival_card.suit != trump_);
    if (ace_holds || all_of(survives(rival_card), survives(unseen.best))(partner_card))
        if (const auto counter = counter_for_partner())
            return *counter;

    // Online the partner's card is not compared, and a copy of the best unseen card is not high
    // enough.
    if (venue == Venue::online)
        return play_or_discard(legal_, all_of(beats(unseen.best), beats(rival_card)));
    const auto takes_the_lead = all_of(beats(partner_card), beats(rival_card));
    return play_or_discard(legal_, all_of(first_plain_ace(), takes_the_lead),
                           all_of(takes_the_lead, survives(unseen.best)));
}

CardValue Choice::fourth() const {
    const CardValue partner_card = trick_[1];
    if (all_of(beats(trick_[0]), survives(trick_[2]))(partner_card))
        if (const auto counter = counter_for_partner())
            return *counter;
    return play_or_discard(descending(), all_of(beats(trick_[0]), beats(trick_[1]), beats(trick_[2])));
}

} // namespace

CardValue computer_choose_trick(const Cards& hand, const Cards& hand2, int skill, const Cards& cardsinplay,
                                const Cards& trickcards, Trump trump, ThrowHigher must_throw_higher) {
    const Choice choice(hand, trickcards, trump, must_throw_higher);
    if (skill == 1)
        return choice.as_beginner();

    // Whatever `cardsinplay` lists counts as unseen unless it is legal now, so the partner's cards
    // and the hand's own unplayable ones can also hold a choice back.
    Unseen unseen;
    for (const CardValue card : cardsinplay)
        if (!choice.is_legal(card))
            unseen.add(card, trump);
    return choice.as_expert(hand2, unseen, Venue::offline);
}

CardValue computer_choose_trick(LocalSeat turn, const Hands& hands, const Cards& trickcards, Trump trump,
                                ThrowHigher must_throw_higher) {
    Unseen unseen;
    for (const LocalSeat rival : seats_of(other_team(team_of(turn))))
        for (const CardValue card : hands[rival])
            unseen.add(card, trump);
    return Choice(hands[turn], trickcards, trump, must_throw_higher)
        .as_expert(hands[partner_of(turn)], unseen, Venue::online);
}

// Plain cards go before trumps, even a plain Ten before a trump Nine. When only Aces and trump
// Tens remain, the list's first card is taken.
CardValue find_weakest_trick_card(const Cards& cards, Trump trump) {
    // clang-format off
    return climb(cards,
        plain(Nine, trump), plain(Jack, trump), plain(Queen, trump), plain(King, trump), plain(Ten, trump),
        the(Nine, trump), the(Jack, trump), the(Queen, trump), the(King, trump)
    ).value_or(cards.at(0));
    // clang-format on
}

std::optional<CardValue> non_trump_ace(const Cards& cards, Trump trump) {
    return climb(cards, plain(Ace, trump));
}

std::optional<CardValue> weakest_trump(const Cards& cards, Trump trump) {
    return climb(Common::customSort(cards, true, trump), all_of(of_suit(trump), except(is_counter)));
}

} // namespace meldhaven
