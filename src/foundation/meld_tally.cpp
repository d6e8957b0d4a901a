/*
 * Finds the melds in a hand, with their cards and points. Most melds belong to a family, a set of
 * faces with four levels, and one detector serves all of them; marriages and trump nines are
 * counted separately. A single walk tries each kind in display order, keeps the highest level of
 * each family and picks the trump marriage rule from the level of the run. The total and the
 * breakdown both use that walk, so they score by the same rules. The named functions test one
 * level each and do not exclude the others.
 */
#include "foundation/meld_tally.h"

#include "foundation/card_list.h"

#include <algorithm>
#include <bit>

namespace meldhaven::MeldTallyClass {
namespace {

using enum Suit;
using enum Value;

constexpr int marriage_points = 2;
constexpr int trump_marriage_points = 4;

/// A set of faces, one bit for each pairing of value and suit.
using Faces = std::uint32_t;
// Each face needs its own bit in a 32-bit set, so this product must not exceed 32.
constexpr std::size_t face_count = all_suits.size() * all_values.size();

// Gives each face its own slot, suit by suit. This relies on both enumerations counting from 0
// without gaps; the bits of Faces and the counting arrays share the numbering.
constexpr std::size_t face_index(Value value, Suit suit) {
    return static_cast<std::size_t>(suit) * all_values.size() + static_cast<std::size_t>(value);
}

constexpr Faces face(Value value, Suit suit) {
    return Faces{1} << face_index(value, suit);
}

constexpr Faces in_every_suit(Value value) {
    return face(value, Spades) | face(value, Hearts) | face(value, Diamonds) | face(value, Clubs);
}

/// How many copies of each of its faces a meld needs.
enum Level { single = 1, doubled, tripled, quadrupled };

/// A meld that comes in four levels. The lists run from the single meld to the quadruple one.
struct Family {
    // Empty for a run without trump, which detect treats as no meld.
    Faces faces;
    std::array<int, 4> points;
    std::array<QStringView, 4> labels;
    // Runs follow their own rules in detect: they ignore the deck flag, need exact counts for a
    // tripple and, above the single level, take every copy.
    bool is_run = false;
};

constexpr Family aces{in_every_suit(Ace),
                      {10, 100, 150, 200},
                      {u"Aces Around", u"Aces Abound", u"Tripple Aces Around", u"Quadruple Aces Around"}};
constexpr Family kings{
    in_every_suit(King),
    {8, 80, 120, 160},
    {u"Kings Around", u"Kings Abound", u"Tripple Kings Around", u"Quadruple Kings Around"}};
constexpr Family queens{
    in_every_suit(Queen),
    {6, 60, 90, 120},
    {u"Queens Around", u"Queens Abound", u"Tripple Queens Around", u"Quadruple Queens Around"}};
constexpr Family jacks{
    in_every_suit(Jack),
    {4, 40, 60, 80},
    {u"Jacks Around", u"Jacks Abound", u"Tripple Jacks Around", u"Quadruple Jacks Around"}};
// Only two faces are needed here, the Queen of Spades and the Jack of Diamonds, whatever is trump.
constexpr Family pinochles{face(Queen, Spades) | face(Jack, Diamonds),
                           {4, 30, 60, 90},
                           {u"Pinochle", u"Double Pinochles", u"Tripple Pinochles", u"Quadruple Pinochles"}};

// Built on each call because its faces depend on trump. Without trump the set stays empty.
constexpr Family runs(Trump trump) {
    Faces faces = 0;
    for (const Value value : {Ace, Ten, King, Queen, Jack})
        faces |= trump ? face(value, *trump) : 0;
    return {faces, {15, 150, 225, 300}, {u"Run", u"Double Run", u"Tripple Run", u"Quadruple Run"}, true};
}

/// The one walk behind every detector of a family.
MeldClass detect(const Family& family, Level level, const Cards& hand, bool double_deck = true) {
    // An empty set must stop here: the loop below would find nothing lacking and award the points.
    if (family.faces == 0 || (level >= tripled && !family.is_run && !double_deck))
        return {};

    std::array<int, face_count> copies{};
    for (const CardValue card : hand)
        ++copies[face_index(card.value, card.suit)];
    // A fourth copy spoils a tripple run. Every client at a table scores all four hands, so they must
    // all agree on that.
    const bool needs_exact_count = level == quadrupled || (family.is_run && level == tripled);
    // Each round clears the lowest set bit, and the position of that bit is the index of its
    // count.
    for (Faces left = family.faces; left != 0; left &= left - 1) {
        const int held = copies[static_cast<std::size_t>(std::countr_zero(left))];
        // For Aces held 3, 3, 4 and 3 times, tripled passes because three are enough, but
        // quadrupled fails. For a run with the same spread, tripled fails too.
        if (needs_exact_count ? held != level : held < level)
            return {};
    }

    // A double run held with three Kings lists all three, while a single run lists one of each
    // face.
    const bool takes_every_copy = family.is_run && level > single;
    MeldClass meld{.has_meld = true, .points = family.points[level - 1]};
    // Counts the cards taken per face, so that in the order of the hand only the first copies up
    // to the level are listed.
    std::array<int, face_count> taken{};
    for (const CardValue card : hand)
        if ((family.faces & face(card.value, card.suit)) != 0 &&
            (takes_every_copy || ++taken[face_index(card.value, card.suit)] <= level))
            meld.meldcards.push_back(card);
    return meld;
}

// A marriage needs one of each, so three Kings and two Queens make two.
int count_marriages(const Cards& hand, Suit suit) {
    return std::min(count_cards(hand, King, suit), count_cards(hand, Queen, suit));
}

MeldClass trump_marriages_beyond(int used_by_run, const Cards& hand, const Cards& run, Trump trump) {
    // The run uses up one King and Queen per level. With a single run and two of each, one
    // marriage is left, worth 4.
    const int marriages = trump ? count_marriages(hand, *trump) - used_by_run : 0;
    if (marriages <= 0)
        return {};
    // The points come from the counts, not from the cards listed. A double run already lists every
    // trump King and Queen, so a third marriage beside it adds 4 points but no further card.
    return {true, add_marraige_cards(hand, run, *trump, marriages), marriages * trump_marriage_points};
}

struct LevelledMeld {
    MeldClass meld;
    Level level = single;
};

/// A higher level shuts out the lower ones.
LevelledMeld highest_level(const Family& family, const Cards& hand, bool double_deck) {
    // The single level is the entry test: a hand that fails it cannot hold a higher one.
    LevelledMeld best{detect(family, single, hand)};
    // Tries the levels from the top. Four trump Aces with three of each other run card fail both
    // quadrupled and tripled, and so end as a double run.
    if (best.meld.has_meld)
        for (const Level level : {quadrupled, tripled, doubled})
            if (MeldClass meld = detect(family, level, hand, double_deck); meld.has_meld)
                return {std::move(meld), level};
    return best;
}

/// Calls `found(label, meld)` for each meld of the hand, in the order in which melds are shown.
void for_each_meld(const Cards& hand, Trump trump, bool double_deck, auto found) {
    const auto offer = [&](QStringView label, const MeldClass& meld) {
        if (meld.has_meld)
            found(label, meld);
    };
    const auto offer_highest = [&](const Family& family) {
        LevelledMeld best = highest_level(family, hand, double_deck);
        // Levels count from 1 and labels from 0.
        offer(family.labels[best.level - 1], best.meld);
        return best;
    };

    offer(u"Marraiges", has_marraiges(hand, trump));
    offer(u"Trump Nines", has_trump_nines(hand, trump));
    for (const Family* family : {&aces, &kings, &queens, &jacks})
        offer_highest(*family);

    constexpr QStringView extra_label = u"Extra Trump Marraiges";
    // The level found here decides which marriages remain to be offered. Tripple and quadruple
    // runs need no branch, as their exact counts leave no King or Queen over.
    const auto [run, level] = offer_highest(runs(trump));
    if (!run.has_meld)
        offer(u"Trump Marraiges", has_trump_marraiges(hand, trump));
    else if (level == single)
        offer(extra_label, has_extra_trump_marraiges(hand, run.meldcards, trump));
    else if (level == doubled)
        offer(extra_label, has_extra_extra_trump_marraiges(hand, run.meldcards, trump, double_deck));

    offer_highest(pinochles);
}

void append(Cards& cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

} // namespace

PlayerMeldClass actual_melds(const Cards& hand, Trump trump, bool double_deck) {
    PlayerMeldClass total;
    for_each_meld(hand, trump, double_deck, [&](QStringView, const MeldClass& meld) {
        total.points += meld.points;
        append(total.meldcards, meld.meldcards);
    });
    // One card may serve several melds. With Hearts as trump, the King and Queen of Spades and the
    // Jack of Diamonds score 2 for the marriage and 4 for the pinochle, yet the Queen is listed
    // once.
    total.meldcards = Common::removeDuplicates(total.meldcards);
    return total;
}

std::vector<MeldBreakdownClass> Meld_Breakdown(const Cards& meldcards, Trump trump, bool double_deck) {
    std::vector<MeldBreakdownClass> rows;
    for_each_meld(meldcards, trump, double_deck, [&](QStringView label, const MeldClass& meld) {
        // Rows may share cards, so unlike in the total nothing is removed between them.
        rows.push_back({label.toString(), meld.meldcards, meld.points});
    });
    return rows;
}

MeldClass has_trump_nines(const Cards& hand, Trump trump) {
    MeldClass meld;
    // Each trump Nine is worth one point. Without trump no suit matches and the meld stays empty.
    for (const CardValue card : hand)
        if (card.value == Nine && card.suit == trump)
            meld.meldcards.push_back(card);
    meld.points = static_cast<int>(meld.meldcards.size());
    meld.has_meld = meld.points > 0;
    return meld;
}

MeldClass has_marraiges(const Cards& hand, Trump trump) {
    MeldClass meld;
    for (const Suit suit : {Hearts, Diamonds, Spades, Clubs}) {
        // Trump is left out because its marriages are worth 4 and are scored after the run;
        // counting them here would pay twice.
        const int marriages = suit == trump ? 0 : count_marriages(hand, suit);
        if (marriages == 0)
            continue;
        append(meld.meldcards, add_marraige_cards(hand, meld.meldcards, suit, marriages));
        meld.points += marriages * marriage_points;
        meld.has_meld = true;
    }
    return meld;
}

MeldClass has_trump_marraiges(const Cards& hand, Trump trump) {
    return trump_marriages_beyond(0, hand, {}, trump);
}

MeldClass has_extra_trump_marraiges(const Cards& hand, const Cards& run, Trump trump) {
    return trump_marriages_beyond(1, hand, run, trump);
}

MeldClass has_extra_extra_trump_marraiges(const Cards& hand, const Cards& run, Trump trump,
                                          bool double_deck) {
    // A third marriage needs three copies of a King and Queen, which only a double deck is allowed
    // to supply.
    return double_deck ? trump_marriages_beyond(2, hand, run, trump) : MeldClass{};
}

// Kings and Queens are each capped at the count. Existing cards are skipped by identity, not by
// face: if the run holds one King of trump, its copy can still be taken.
Cards add_marraige_cards(const Cards& hand, const Cards& existing, Suit suit, int cnt) {
    Cards cards;
    for (const CardValue card : hand)
        if ((card.is(King, suit) || card.is(Queen, suit)) && !contains(existing, card) &&
            count_cards(cards, card.value, suit) < cnt)
            cards.push_back(card);
    return cards;
}

bool has_suit_marraige(const Cards& hand, Trump suit) {
    return suit && count_marriages(hand, *suit) > 0;
}

bool has_three_fourths_pinochle(const Cards& hand) {
    const int spade_queens = count_cards(hand, Queen, Spades);
    const int diamond_jacks = count_cards(hand, Jack, Diamonds);
    // Three of the four cards of a double pinochle, no more: two of each gives false, and so does
    // three of one with one of the other.
    return (spade_queens == 1 && diamond_jacks == 2) || (spade_queens == 2 && diamond_jacks == 1);
}

// Asks for at least one Ace per suit, so a hand with two of each still gets the 10 points of this
// level.
MeldClass has_aces_around(const Cards& hand) {
    return detect(aces, single, hand);
}

MeldClass has_aces_abound(const Cards& hand) {
    return detect(aces, doubled, hand);
}

// Three or more per suit pass with a double deck; without one the result is empty.
MeldClass has_tripple_aces_around(const Cards& hand, bool double_deck) {
    return detect(aces, tripled, hand, double_deck);
}

MeldClass has_quadruple_aces_around(const Cards& hand, bool double_deck) {
    return detect(aces, quadrupled, hand, double_deck);
}

MeldClass has_kings_around(const Cards& hand) {
    return detect(kings, single, hand);
}

MeldClass has_kings_abound(const Cards& hand) {
    return detect(kings, doubled, hand);
}

MeldClass has_tripple_kings_around(const Cards& hand, bool double_deck) {
    return detect(kings, tripled, hand, double_deck);
}

MeldClass has_quadruple_kings_around(const Cards& hand, bool double_deck) {
    return detect(kings, quadrupled, hand, double_deck);
}

MeldClass has_queens_around(const Cards& hand) {
    return detect(queens, single, hand);
}

MeldClass has_queens_abound(const Cards& hand) {
    return detect(queens, doubled, hand);
}

MeldClass has_tripple_queens_around(const Cards& hand, bool double_deck) {
    return detect(queens, tripled, hand, double_deck);
}

MeldClass has_quadruple_queens_around(const Cards& hand, bool double_deck) {
    return detect(queens, quadrupled, hand, double_deck);
}

MeldClass has_jacks_around(const Cards& hand) {
    return detect(jacks, single, hand);
}

MeldClass has_jacks_abound(const Cards& hand) {
    return detect(jacks, doubled, hand);
}

MeldClass has_tripple_jacks_around(const Cards& hand, bool double_deck) {
    return detect(jacks, tripled, hand, double_deck);
}

MeldClass has_quadruple_jacks_around(const Cards& hand, bool double_deck) {
    return detect(jacks, quadrupled, hand, double_deck);
}

MeldClass has_pinochle(const Cards& hand) {
    return detect(pinochles, single, hand);
}

// Takes no deck flag, since both kinds of deck allow this level.
MeldClass has_double_pinochle(const Cards& hand) {
    return detect(pinochles, doubled, hand);
}

MeldClass has_tripple_pinochle(const Cards& hand, bool double_deck) {
    return detect(pinochles, tripled, hand, double_deck);
}

// Needs exactly four of both cards, and a double deck.
MeldClass has_quadruple_pinochle(const Cards& hand, bool double_deck) {
    return detect(pinochles, quadrupled, hand, double_deck);
}

// Needs a trump suit; callers may also pass a suit merely to test it, as the estimates do.
MeldClass has_run(const Cards& hand, Trump trump_suit) {
    return detect(runs(trump_suit), single, hand);
}

MeldClass has_double_run(const Cards& hand, Trump trump_suit) {
    return detect(runs(trump_suit), doubled, hand);
}

// Exactly three of all five cards: a fourth copy of one makes this fail, though has_double_run
// still passes.
MeldClass has_tripple_run(const Cards& hand, Trump trump_suit) {
    return detect(runs(trump_suit), tripled, hand);
}

MeldClass has_quadruple_run(const Cards& hand, Trump trump_suit) {
    return detect(runs(trump_suit), quadrupled, hand);
}

} // namespace meldhaven::MeldTallyClass
