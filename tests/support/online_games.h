// Brings logged-in apps of one World through the lobby to the online table, by the taps that players make.
// Whatever does not come about throws DriverError.
#pragma once

#include "foundation/seats.h"
#include "rules/game_rules.h"
#include "support/test_app.h"

namespace meldhaven {

/// The public tables without entry limits.
inline constexpr int open_single_deck_table = 3;
inline constexpr int open_double_deck_table = 4;

/// One to four apps meet at a public table; robots take the empty seats. Returns once all show "OnlineGame".
void start_public_game(const std::vector<TestApp*>& apps, int table_id = open_single_deck_table);
/// The first of one to four apps hosts a private game. The others join by its code and take the server seats
/// in their order, and robots take the rest. Returns once all show "OnlineGame".
void start_private_game(const std::vector<TestApp*>& apps, const GameRules& rules = {});

// The steps of the above, for tests of the rooms themselves.

void enter_public_table(TestApp& app, int table_id);
/// Stores the rules, creates the game and gives its code.
QString host_private_game(TestApp& host, const GameRules& rules = {});
/// Types the code into the main menu, and waits until the room lists its players.
void join_by_code(TestApp& guest, const QString& code);
/// Waits until the robot is seated.
void add_robot(TestApp& host, LocalSeat seat);
/// The host starts the game as soon as the room is full.
void start_hosted_game(const std::vector<TestApp*>& apps);
void wait_for_scene(const std::vector<TestApp*>& apps, const QString& scene);

/// A seat's panel in the pre-game room, and the name written on it.
QString seat_panel(LocalSeat seat);
QString seat_name(TestApp& app, LocalSeat seat);

} // namespace meldhaven
