// A game's rules in the tags that create a game and that start each hand.
#pragma once

#include "rules/game_rules.h"

#include <functional>

namespace meldhaven {

class Payload;

Payload& add_rules(Payload& payload, const GameRules& rules);

/// Gives the number in a tag. A reader that cannot trust the sender refuses one outside `min` to `max`.
using RuleField = std::function<int(const char* tag, int min, int max)>;
GameRules rules_from_fields(const RuleField& number);

} // namespace meldhaven
