// The numbered events of a game, and how far each client has read them.
#pragma once

#include "foundation/seats.h"
#include "service/wire/time.h"

#include <vector>

namespace meldhaven::service {

class EventLog {
public:
    int size() const { return static_cast<int>(events_.size()); }

    void tell_all(const QString& sections);
    /// For a person's move or chat, which that person's client has already shown.
    void tell_others(LocalSeat source, const QString& sections, Time now);
    void tell_only(LocalSeat listener, const QString& sections);

    /// The oldest event for the seat above `last_id`, with its number; empty when there is none.
    QString poll(LocalSeat seat, int last_id, Time now);
    bool has_unread(LocalSeat seat) const { return next_for(seat, readers_[seat].last_id).has_value(); }
    /// When the client last made an event or confirmed a new one.
    Time last_progress(LocalSeat seat) const { return readers_[seat].last_progress; }

private:
    struct Event {
        QString sections;
        PerSeat<bool> hidden_from;
    };
    struct Reader {
        int last_id = 0;
        Time last_progress;
    };

    std::optional<int> next_for(LocalSeat seat, int last_id) const;

    /// An event's number is its index plus one.
    std::vector<Event> events_;
    PerSeat<Reader> readers_;
};

} // namespace meldhaven::service
