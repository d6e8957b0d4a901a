// The rules that a new online table starts from.
#pragma once

#include "rules/rules_wire.h"

namespace meldhaven {

/// A double-deck game is shorter here than a change of deck makes it.
constexpr GameRules usual_rules(bool double_deck) {
    GameRules rules = with_deck({}, double_deck);
    if (double_deck) {
        rules.points_to_win = 300;
    }
    return rules;
}

} // namespace meldhaven
