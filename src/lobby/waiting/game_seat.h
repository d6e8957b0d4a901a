// A game at the web service and the user's seat in it: what one screen hands to the next on the way to the
// online table.
#pragma once

#include "foundation/seats.h"

namespace meldhaven {

struct GameSeat {
    int game_id = 0;
    ServerSeat my_position = ServerSeat::first;

    /// Nothing unless the two numbers name a game and a seat; a missing tag reads as -1.
    static constexpr std::optional<GameSeat> from_numbers(int game_id, int position) {
        const std::optional<ServerSeat> seat = server_seat(position);
        if (game_id <= 0 || !seat) {
            return std::nullopt;
        }
        return GameSeat{game_id, *seat};
    }
};

} // namespace meldhaven
