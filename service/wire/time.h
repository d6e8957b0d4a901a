// Moments in universal time, and their text on the wire.
#pragma once

#include <QDateTime>

#include <chrono>

namespace meldhaven::service {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

inline Time to_time(const QDateTime& date) {
    return Time(Duration(date.toMSecsSinceEpoch()));
}

inline QDateTime to_date_time(Time time) {
    // Fixed to UTC, so the text made from it does not depend on the machine's time zone.
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
}

inline Time start_of_day(Time time) {
    // Rounds down, so 18:30 becomes 00:00 of the same UTC day, and moments before the epoch also
    // stay in their own day.
    return std::chrono::floor<std::chrono::days>(time);
}

inline QString date_text(Time time) {
    return to_date_time(time).toString(u"yyyy-MM-dd HH:mm:ss");
}

} // namespace meldhaven::service
