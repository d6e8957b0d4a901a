// Who sits where in the pre-game room, as of the latest check-in reply that was read.
#pragma once

#include "foundation/records.h"
#include "foundation/seats.h"

#include <algorithm>

namespace meldhaven {

struct RoomState {
    int user_id = 0;
    int game_id = 0;
    ServerSeat my_position = ServerSeat::first;
    /// A private or scheduled game, as opposed to one that a public table has formed.
    bool friends_match = false;
    /// In the reply's order, the user included.
    std::vector<PlayerClass> Players;

    bool is_full() const { return Players.size() == seat_count; }
    bool in_first_seat() const { return my_position == ServerSeat::first; }
    /// The user arranges the seats and starts the game.
    bool hosts_friends() const { return friends_match && in_first_seat(); }

    /// Both give null when there is no such player.
    const PlayerClass* player_at(LocalSeat seat) const {
        return first_with(&PlayerClass::local_position, seat_number(seat));
    }
    const PlayerClass* player_with_id(int id) const { return first_with(&PlayerClass::user_id, id); }

private:
    const PlayerClass* first_with(int PlayerClass::*field, int value) const {
        const auto found = std::ranges::find(Players, value, field);
        return found != Players.end() ? &*found : nullptr;
    }
};

} // namespace meldhaven
