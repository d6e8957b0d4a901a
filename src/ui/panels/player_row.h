// What a PlayerRow shows of a player.
#pragma once

#include "platform/scene/row_list.h"

#include <vector>

namespace meldhaven {

struct PlayerClass;

/// Has the keys `id`, `name`, `avatar`, `rating` and `online`. A screen adds what its own buttons need.
Row player_row(const PlayerClass& player);
Rows player_rows(const std::vector<PlayerClass>& players);
/// Those who are online first, each group in the order given.
std::vector<PlayerClass> online_first(std::vector<PlayerClass> players);

} // namespace meldhaven
