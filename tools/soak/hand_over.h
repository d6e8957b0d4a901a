// Starts a game at the service and stores what the waiting room would, without showing the lobby's screens.
#pragma once

#include "foundation/seats.h"
#include "rules/game_rules.h"

namespace meldhaven {

class TestApp;
class World;

/// The apps are logged in; the first seat has one, and robots take the seats without. The game is private,
/// and opening the scene "OnlineGame" is left to the caller. Gives the game's id.
int hand_over_game(World& world, const PerServerSeat<TestApp*>& apps, const GameRules& rules);

} // namespace meldhaven
