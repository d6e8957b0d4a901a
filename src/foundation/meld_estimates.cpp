/*
 * Guesses the points a hand may meld from what it holds and what it nearly holds. The preliminary
 * functions add up melds already in the hand, taking the best pinochle and any suit's run. The
 * predictions first find melds that are one card short, then look them up in ordered tables chosen
 * by skill and risk. At skill 3 a second list of cards confirms some of those guesses; at other
 * skills that list is ignored.
 */
#include "foundation/meld_estimates.h"

#include "foundation/card_list.h"
#include "foundation/meld_tally.h"

#include <algorithm>

namespace meldhaven::MeldTallyClass {
namespace {

using enum Value;

constexpr std::array<Value, run_length> run_values{Ace, Ten, King, Queen, Jack};
/// A run's 15 points, less the 2 already counted for its marriage.
constexpr int run_bonus = 13;

// Copies do not help: two Aces of Spades, one of Hearts and one of Clubs still lack just Diamonds.
// A complete set gives false.
bool lacks_one_suit(const Cards& hand, Value value) {
    return std::ranges::count_if(all_suits,
                                 [&](Suit suit) { return !Common::has_card(hand, value, suit); }) == 1;
}

// The levels are alternatives, not a sum. A hand with a double pinochle also passes the single
// test, so the maximum picks 30 over 4.
int pinochle_points(const Cards& hand, bool double_deck) {
    return std::max({has_quadruple_pinochle(hand, double_deck).points,
                     has_tripple_pinochle(hand, double_deck).points, has_double_pinochle(hand).points,
                     has_pinochle(hand).points});
}

/// The melds of which a hand lacks a single card.
struct NearMelds {
    explicit NearMelds(const Cards& hand)
        : aces(might_have_aces_around(hand)), kings(might_have_kings_around(hand)),
          queens(might_have_queens_around(hand)),
          run(std::ranges::any_of(all_suits, [&](Suit suit) { return might_have_run(hand, suit); })) {}

    bool aces, kings, queens, run;
};

struct Estimate {
    bool applies;
    int points;
};

// The order of the table decides, not the size of the points: the first true entry wins, and 0 is
// the result when none is true.
int first_that_applies(std::initializer_list<Estimate> estimates) {
    const auto* found = std::ranges::find(estimates, true, &Estimate::applies);
    return found == estimates.end() ? 0 : found->points;
}

int informed_estimate(const Cards& hand, const Cards& combined, int risk) {
    const NearMelds near(hand);
    // The same suit must be nearly a run in the hand and a full one in the combined cards; a run
    // in another suit does not count.
    const bool run_completed = std::ranges::any_of(
        all_suits, [&](Suit suit) { return might_have_run(hand, suit) && has_run(combined, suit).has_meld; });
    const int base = first_that_applies({
        {run_completed, 15},
        {near.aces && has_aces_around(combined).has_meld, 10},
        {near.kings && near.queens, 8},
        {near.kings, 4},
        {near.queens, 2},
    });
    // This comes on top of the base: nearly complete Aces that the combined cards complete give
    // 10, and the pinochle raises that to 25 at risk 2 or 40 at risk 3.
    if (has_three_fourths_pinochle(hand) && has_double_pinochle(combined).has_meld)
        return base + (risk <= 2 ? 15 : 30);
    return base;
}

int hopeful_estimate(const Cards& hand, int risk) {
    const NearMelds near(hand);
    if (risk == 2)
        return first_that_applies({
            {near.aces && near.run, 15},
            {near.kings && near.queens, 8},
            {near.kings && near.run, 13},
            {near.aces && near.kings, 10},
            {near.run, 8},
            {near.aces && near.queens, 8},
            {near.aces, 6},
            {near.kings, 3},
            {near.queens, 2},
        });
    // Here Aces come before a run, so a hand close to both is put at 10.
    if (risk == 3)
        return first_that_applies({{near.aces, 10}, {near.run, 15}, {near.kings, 6}, {near.queens, 3}});
    return 0;
}

} // namespace

int preliminary_marraige_points(const Cards& hand) {
    int points = 0;
    for (const Suit suit : all_suits) {
        const int kings = count_cards(hand, King, suit);
        const int queens = count_cards(hand, Queen, suit);
        // The entry for two pairs must come first, because such a hand satisfies the second as
        // well. Two Kings and one Queen make 2.
        points += first_that_applies({{kings == 2 && queens == 2, 4}, {kings >= 1 && queens >= 1, 2}});
    }
    return points;
}

int preliminary_meld_points(const Cards& hand, bool double_deck) {
    const int arounds = has_aces_around(hand).points + has_kings_around(hand).points +
                        has_queens_around(hand).points + has_jacks_around(hand).points;
    // Trump is still open, so a run in any suit counts. Its King and Queen already gave 2 as a
    // marriage, and 13 more make 15.
    const int run = parts_of_run(hand) == run_length ? run_bonus : 0;
    return preliminary_marraige_points(hand) + arounds + run + pinochle_points(hand, double_deck);
}

// Counts distinct values, so a second Ten adds nothing and the result lies between 0 and 5.
int parts_of_run(const Cards& hand, Suit suit) {
    return static_cast<int>(
        std::ranges::count_if(run_values, [&](Value value) { return Common::has_card(hand, value, suit); }));
}

int parts_of_run(const Cards& hand) {
    int most = 0;
    for (const Suit suit : all_suits)
        most = std::max(most, parts_of_run(hand, suit));
    return most;
}

bool might_have_aces_around(const Cards& hand) {
    return lacks_one_suit(hand, Ace);
}

bool might_have_kings_around(const Cards& hand) {
    return lacks_one_suit(hand, King);
}

bool might_have_queens_around(const Cards& hand) {
    return lacks_one_suit(hand, Queen);
}

bool might_have_run(const Cards& hand, Suit suit) {
    // With the Ace held and four values present, the gap must be the Ten, King, Queen or Jack.
    return Common::has_card(hand, Ace, suit) && parts_of_run(hand, suit) == run_length - 1;
}

int partners_predicted_meld_points(const Cards& hand, const Cards& phand, int risk, int skill) {
    // Joins copies of both hands, since the skilled estimate tests its second list alone and would
    // otherwise miss the player's own cards.
    Cards combined = hand;
    combined.insert(combined.end(), phand.begin(), phand.end());
    return predicted_meld_points(hand, risk, skill, combined);
}

int predicted_meld_points(const Cards& hand, int risk, int skill, const Cards& widow) {
    return skill == 3 ? informed_estimate(hand, widow, risk) : hopeful_estimate(hand, risk);
}

} // namespace meldhaven::MeldTallyClass
