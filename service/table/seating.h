// Who sits at a table, when each person was last heard from, and who has been removed.
#pragma once

#include "foundation/records.h"
#include "service/table/hand.h"
#include "service/wire/time.h"

#include <algorithm>

namespace meldhaven::service {

class Seating {
public:
    Seating(const PerServerSeat<PlayerClass>& players, Time now) {
        for (const ServerSeat seat : all_server_seats)
            players_[to_local(seat, service_view)] = players[seat];
        last_heard_.fill(now);
    }

    const PlayerClass& player(LocalSeat seat) const { return players_[seat]; }
    bool is_robot(LocalSeat seat) const { return players_[seat].is_robot(); }
    bool was_removed(int user_id) const { return std::ranges::count(removed_, user_id) > 0; }
    int people() const { return seat_count - int(std::ranges::count_if(players_, &PlayerClass::is_robot)); }

    std::optional<LocalSeat> seat_of(int user_id) const {
        for (const LocalSeat seat : all_seats)
            if (players_[seat].user_id == user_id && !was_removed(user_id))
                return seat;
        return std::nullopt;
    }

    /// The person in the lowest seat, whose client plays the robots.
    LocalSeat bot_master() const {
        return *std::ranges::find_if(all_seats, [this](LocalSeat seat) { return !is_robot(seat); });
    }

    void hear(LocalSeat seat, Time now) { last_heard_[seat] = now; }
    Duration silence(LocalSeat seat, Time now) const { return now - last_heard_[seat]; }

    /// The last person is removed without a robot to follow, so that there always is a bot master.
    void remove(LocalSeat seat, const std::optional<PlayerClass>& robot) {
        removed_.push_back(players_[seat].user_id);
        if (robot)
            players_[seat] = *robot;
    }

private:
    PerSeat<PlayerClass> players_;
    PerSeat<Time> last_heard_;
    std::vector<int> removed_;
};

} // namespace meldhaven::service
