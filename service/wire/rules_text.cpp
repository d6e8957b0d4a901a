#include "service/wire/rules_text.h"

namespace meldhaven::service {

/// The bounds are wider than the app's choices; they keep every sum far from overflowing.
GameRules read_rules(const Fields& fields) {
    return {.double_deck = fields.flag("double_deck"),
            .points_to_win = fields.number("points_to_win", 1, 10'000),
            .min_bid = fields.number("min_bid", 1, 300),
            .bid_increment = fields.number("bid_increment", 1, 50),
            .min_trick_points = fields.number("min_trick_points", 0, 50),
            .must_throw_higher = throw_higher_from_number(fields.number("must_throw_higher", 0, 2)),
            .which_winner = which_winner_from_number(fields.number("which_winner", 0, 1)),
            .trump_marriage = fields.flag("trump_marriage"),
            .bidtowinOn = fields.flag("bidtowin")};
}

QString rules_text(const GameRules& rules) {
    return Payload()
        .add("double_deck", rules.double_deck)
        .add("trump_marriage", rules.trump_marriage)
        .add("bidtowin", rules.bidtowinOn)
        .add("min_trick_points", rules.min_trick_points)
        .add("min_bid", rules.min_bid)
        .add("bid_increment", rules.bid_increment)
        .add("points_to_win", rules.points_to_win)
        .add("which_winner", int(rules.which_winner))
        .add("must_throw_higher", int(rules.must_throw_higher))
        .text();
}

} // namespace meldhaven::service
