/*
 * Keeps events in one growing list, from which each client reads forward past the number it names,
 * skipping what is hidden from its seat.
 */
#include "service/table/event_log.h"

#include "foundation/common.h"
#include "service/wire/refusal.h"

namespace meldhaven::service {

void EventLog::tell_all(const QString& sections) {
    events_.push_back({sections});
}

void EventLog::tell_others(LocalSeat source, const QString& sections, Time now) {
    tell_all(sections);
    events_.back().hidden_from[source] = true;
    readers_[source].last_progress = now;
}

void EventLog::tell_only(LocalSeat listener, const QString& sections) {
    tell_all(sections);
    events_.back().hidden_from.fill(true);
    events_.back().hidden_from[listener] = false;
}

QString EventLog::poll(LocalSeat seat, int last_id, Time now) {
    require(last_id <= size());
    // Only a higher number counts as progress, so a client that repeats the same poll does not
    // look active.
    if (last_id > readers_[seat].last_id)
        readers_[seat] = {last_id, now};
    // The same event comes back until a poll names its number, so a lost answer is simply asked
    // for again.
    const auto id = next_for(seat, last_id);
    return id ? Payload().add("mid", *id).text() + events_[*id - 1].sections : QString();
}

std::optional<int> EventLog::next_for(LocalSeat seat, int last_id) const {
    for (int id = last_id + 1; id <= size(); ++id)
        if (!events_[id - 1].hidden_from[seat])
            return id;
    return std::nullopt;
}

} // namespace meldhaven::service
