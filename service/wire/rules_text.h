// A game's rules in the tags that create a game and that start each hand.
#pragma once

#include "rules/game_rules.h"
#include "service/wire/fields.h"

namespace meldhaven::service {

GameRules read_rules(const Fields& fields);
QString rules_text(const GameRules& rules);

} // namespace meldhaven::service
