// Who has been heard from lately, for the online marks of friends and leaders.
#pragma once

#include "foundation/common.h"
#include "service/wire/time.h"

#include <unordered_map>

namespace meldhaven::service {

class Presence {
public:
    void saw(int user_id, Time now) { seen_[user_id].anywhere = now; }
    void saw_at_table(int user_id, Time now) { seen_[user_id] = {now, now}; }

    /// The two flags of a player record: `p` for online, `t` for playing.
    QString marks(int user_id, Time now) const {
        const Seen seen = seen_.contains(user_id) ? seen_.at(user_id) : Seen();
        return Payload().add("p", now - seen.anywhere < 5min).add("t", now - seen.at_table < 30s).text();
    }

private:
    struct Seen {
        Time anywhere;
        Time at_table;
    };

    std::unordered_map<int, Seen> seen_;
};

} // namespace meldhaven::service
