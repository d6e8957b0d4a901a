/*
 * Turns player records into the keyed rows that a list displays, and sorts online players to the
 * front.
 */
#include "ui/panels/player_row.h"

#include "foundation/records.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {

Row player_row(const PlayerClass& player) {
    return {
        {u"id"_s, player.user_id},    {u"name"_s, player.display_name}, {u"avatar"_s, player.avatar_id},
        {u"rating"_s, player.rating}, {u"online"_s, player.is_online},
    };
}

Rows player_rows(const std::vector<PlayerClass>& players) {
    Rows rows;
    std::ranges::transform(players, std::back_inserter(rows), player_row);
    return rows;
}

std::vector<PlayerClass> online_first(std::vector<PlayerClass> players) {
    // The stable form keeps the order within each group: offline A, online B, offline C, online D
    // become B, D, A, C.
    std::ranges::stable_partition(players, &PlayerClass::is_online);
    return players;
}

} // namespace meldhaven
