// The rules of a table that a player sets up: the usual ones for each deck, and how a request carries them.
#pragma once

#include "rules/game_rules.h"

namespace meldhaven {

class Payload;

GameRules usual_rules(bool double_deck);
Payload& add_rules(Payload& payload, const GameRules& rules);

} // namespace meldhaven
