/*
 * Writes the rule settings into a payload under fixed tags and reads them back through a caller's
 * lookup, so both functions must agree on the tags and number codes.
 */
#include "rules/rules_wire.h"

#include "foundation/common.h"

namespace meldhaven {

Payload& add_rules(Payload& payload, const GameRules& rules) {
    return payload.add("double_deck", rules.double_deck)
        .add("trump_marriage", rules.trump_marriage)
        .add("bidtowin", rules.bidtowinOn)
        .add("min_trick_points", rules.min_trick_points)
        .add("min_bid", rules.min_bid)
        .add("bid_increment", rules.bid_increment)
        .add("points_to_win", rules.points_to_win)
        .add("which_winner", static_cast<int>(rules.which_winner))
        .add("must_throw_higher", static_cast<int>(rules.must_throw_higher));
}

// The bounds are wider than the app's choices; they keep every sum far from overflowing.
GameRules rules_from_fields(const RuleField& number) {
    // Any number but 1 counts as off.
    const auto flag = [&](const char* tag) { return number(tag, 0, 1) == 1; };
    // The lookups run in the order of the fields, which is not the order in which `add_rules`
    // writes, so the lookup has to find a value by its tag.
    return {.double_deck = flag("double_deck"),
            .points_to_win = number("points_to_win", 1, 10'000),
            .min_bid = number("min_bid", 1, 300),
            .bid_increment = number("bid_increment", 1, 50),
            .min_trick_points = number("min_trick_points", 0, 50),
            .must_throw_higher = throw_higher_from_number(number("must_throw_higher", 0, 2)),
            .which_winner = which_winner_from_number(number("which_winner", 0, 1)),
            .trump_marriage = flag("trump_marriage"),
            .bidtowinOn = flag("bidtowin")};
}

} // namespace meldhaven
