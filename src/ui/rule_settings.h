// The rules as the player sets them: their preference keys, the first-run values, and the choices that the
// steppers offer. The deck change itself is `with_deck`.
#pragma once

#include "rules/game_rules.h"

#include <array>

namespace meldhaven {

class Preferences;

inline constexpr int default_card_speed = 60;

/// False until the first-run values have been written.
bool has_preferences(const Preferences& prefs);
/// Writes the first-run rules, sound, card speed and undo, and saves.
void set_defaults(Preferences& prefs);
/// Gives the first-run value to "soundOn" and to each rule that has no key, and saves.
void complete_rules(Preferences& prefs);

enum class Rule {
    deck,
    points_to_win,
    min_bid,
    bid_increment,
    min_trick_points,
    must_throw_higher,
    which_winner,
    trump_marriage,
    must_bid,
};

/// A missing key reads 0.
GameRules stored_rules(const Preferences& prefs);
/// A missing key reads as in `missing`: `GameRules{}` gives the first-run values.
GameRules stored_rules(const Preferences& prefs, const GameRules& missing);
/// Stores one rule and saves. The deck also stores the rules that it resets, and drops the saved offline
/// game, whose cards belong to the other deck.
void store_rule(Preferences& prefs, const GameRules& rules, Rule rule);

enum class Step { back, forward };

/// The values that a stepper runs through.
struct Cycle {
    std::array<int, 3> values;
    /// Where a step back leads from a value outside the cycle. A step forward leads to the first value.
    int back_from_outside;

    int step(int from, Step step) const;
};

struct DeckCycles {
    Cycle single_deck;
    Cycle double_deck;

    int step(int from, Step step, bool with_double_deck) const {
        return (with_double_deck ? double_deck : single_deck).step(from, step);
    }
};

inline constexpr DeckCycles points_cycles{{{100, 150, 200}, 150}, {{250, 500, 1000}, 500}};
/// Scheduled games offer shorter double-deck games.
inline constexpr DeckCycles scheduled_points_cycles{points_cycles.single_deck, {{250, 300, 500}, 250}};
inline constexpr DeckCycles min_bid_cycles{{{15, 20, 25}, 20}, {{25, 35, 50}, 35}};
inline constexpr DeckCycles bid_increment_cycles{{{1, 2, 3}, 3}, {{1, 2, 5}, 5}};
inline constexpr DeckCycles min_trick_cycles{{{0, 1, 2}, 1}, {{0, 2, 20}, 20}};
inline constexpr Cycle throw_higher_cycle{{0, 1, 2}, 1};

} // namespace meldhaven
