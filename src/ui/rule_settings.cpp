/*
 * Maps the game rules to preference keys and back, and steps a rule's value through its choices.
 * One table, as_stored, pairs every rule with its key and value; writing defaults, filling gaps,
 * reading and storing all go through it. The functions that write also save, once, after their
 * last change.
 */
#include "ui/rule_settings.h"

#include "foundation/saved_game_key.h"
#include "platform/preferences.h"

#include <algorithm>

namespace meldhaven {
namespace {

struct StoredRule {
    Rule rule;
    const char* key;
    int value;
    /// A deck change sets it.
    bool follows_deck;
};

// Needs an entry for each Rule, since stored_rules looks them up without a check for a missing
// one. The values come from the rules passed in, so the same table serves as data to write or as
// fallbacks to read.
constexpr std::array<StoredRule, 9> as_stored(const GameRules& rules) {
    return {{
        {Rule::deck, "doubleDeck", rules.double_deck, true},
        {Rule::points_to_win, "PointsToWin", rules.points_to_win, true},
        {Rule::min_bid, "minBid", rules.min_bid, true},
        {Rule::bid_increment, "bidIncrement", rules.bid_increment, true},
        {Rule::min_trick_points, "minTrickPoints", rules.min_trick_points, true},
        {Rule::must_throw_higher, "MustThrowHigher", static_cast<int>(rules.must_throw_higher), false},
        {Rule::which_winner, "WhichWinner", static_cast<int>(rules.which_winner), false},
        {Rule::trump_marriage, "TrumpMarriage", rules.trump_marriage, true},
        {Rule::must_bid, "BidToWinOn", rules.bidtowinOn, false},
    }};
}

} // namespace

bool has_preferences(const Preferences& prefs) {
    // One key stands for them all, because set_defaults writes the whole set together.
    return prefs.get_int("PointsToWin") > 0;
}

void set_defaults(Preferences& prefs) {
    for (const StoredRule& stored : as_stored(GameRules{})) {
        prefs.set_int(stored.key, stored.value);
    }
    prefs.set_int("soundOn", 1);
    prefs.set_int("card_speed", default_card_speed);
    prefs.set_int("undoOn", 1);
    prefs.save();
}

void complete_rules(Preferences& prefs) {
    for (const StoredRule& stored : as_stored(GameRules{})) {
        // Reads with the first-run value as fallback and writes the result back, so a stored
        // choice survives and only a gap is filled.
        prefs.set_int(stored.key, prefs.get_int(stored.key, stored.value));
    }
    prefs.set_int("soundOn", prefs.get_int("soundOn", 1));
    prefs.save();
}

GameRules stored_rules(const Preferences& prefs) {
    // The four numbers are zeroed by name because a plain GameRules carries first-run values.
    return stored_rules(prefs, {.points_to_win = 0, .min_bid = 0, .bid_increment = 0, .min_trick_points = 0});
}

GameRules stored_rules(const Preferences& prefs, const GameRules& missing) {
    const auto read = [&prefs, keys = as_stored(missing)](Rule rule) {
        const StoredRule& stored = *std::ranges::find(keys, rule, &StoredRule::rule);
        return prefs.get_int(stored.key, stored.value);
    };
    return {
        .double_deck = read(Rule::deck) != 0,
        .points_to_win = read(Rule::points_to_win),
        .min_bid = read(Rule::min_bid),
        .bid_increment = read(Rule::bid_increment),
        .min_trick_points = read(Rule::min_trick_points),
        .must_throw_higher = throw_higher_from_number(read(Rule::must_throw_higher)),
        .which_winner = which_winner_from_number(read(Rule::which_winner)),
        .trump_marriage = read(Rule::trump_marriage) != 0,
        .bidtowinOn = read(Rule::must_bid) != 0,
    };
}

void store_rule(Preferences& prefs, const GameRules& rules, Rule rule) {
    const bool deck_changed = rule == Rule::deck;
    for (const StoredRule& stored : as_stored(rules)) {
        // A minimum bid change writes one key. A deck change writes six, leaving out throwing
        // higher, the winner rule and the must-bid rule.
        if (stored.rule == rule || (deck_changed && stored.follows_deck)) {
            prefs.set_int(stored.key, stored.value);
        }
    }
    if (deck_changed) {
        prefs.remove(saved_game_key);
    }
    prefs.save();
}

int Cycle::step(int from, Step step) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(values, from) - values.begin());
    // Handles a value that is not among the choices: with 100, 150, 200 and a back value of 150,
    // 120 steps forward to 100 and back to 150.
    if (index == values.size()) {
        return step == Step::forward ? values.front() : back_from_outside;
    }
    // Stepping back adds size minus one, which avoids going below zero in unsigned arithmetic.
    // From index 0 of three, that gives 2, so 100 steps back to 200, and 200 steps forward to 100.
    return values[(index + (step == Step::forward ? 1 : values.size() - 1)) % values.size()];
}

} // namespace meldhaven
