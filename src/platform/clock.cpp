/*
 * Keeps pending calls sorted by due time, and reads the service's dates.
 */
#include "platform/clock.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

void Clock::call_after(Seconds delay, std::function<void()> call) {
    calls_.emplace(now() + std::chrono::round<Instant>(delay), std::move(call));
    timeline_changed();
}

std::optional<Instant> Clock::next_due() const {
    return calls_.empty() ? std::nullopt : std::optional(calls_.begin()->first);
}

void Clock::run_next() {
    // There must be a call waiting. It is taken off the map before it runs, so it can add new
    // calls, even for the same moment.
    calls_.extract(calls_.begin()).mapped()();
}

std::optional<QDateTime> parse_service_time(const QString& text) {
    const QString trimmed = text.trimmed();
    // Naming the zone while parsing keeps times that the local zone skips in spring valid.
    for (const QString& form : {trimmed + u'Z', trimmed + u"T00:00Z"_s, trimmed}) {
        const QDateTime moment = QDateTime::fromString(form, Qt::ISODate);
        // A bare date matches the second form and becomes midnight in universal time; a text that
        // names its own zone matches the third.
        if (moment.isValid() && moment.timeSpec() != Qt::LocalTime) {
            return moment.toUTC();
        }
    }
    return std::nullopt;
}

} // namespace meldhaven
