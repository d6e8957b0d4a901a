// Looks players up in the store.
#pragma once

#include "foundation/records.h"
#include "service/store/database.h"

namespace meldhaven::service {

/// The sender of the service's own messages.
inline constexpr int service_user_id = 10;

/// From a row that starts with the columns of the view `players`.
PlayerClass read_player(const Row& row);

/// Empty for an unknown id, a robot and the service.
std::optional<PlayerClass> find_person(Database& db, int user_id);
/// Refuses where `find_person` finds nobody.
PlayerClass known_person(Database& db, int user_id);
/// The robot with the lowest id for which `is_seated` does not hold. Refuses when all three are seated.
PlayerClass free_robot(Database& db, const std::function<bool(int)>& is_seated);

/// Whether either has blocked the other.
bool are_at_odds(Database& db, int user_id, int other_id);

} // namespace meldhaven::service
