// Time as the game sees it: a steady timeline that calls back, and the calendar date.
#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace meldhaven {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// A moment on a clock's timeline, counted from the clock's creation.
using Instant = std::chrono::nanoseconds;

class Clock {
public:
    virtual ~Clock() = default;

    /// Inside a callback this is the moment the callback was due, so a chain of waits keeps its pace even
    /// when its steps are shorter than a frame.
    virtual Instant now() const = 0;
    virtual QDateTime utc_now() const = 0;
    virtual QTimeZone zone() const = 0;

    QDateTime to_local(const QDateTime& moment) const { return moment.toTimeZone(zone()); }
    QDateTime local_now() const { return to_local(utc_now()); }

    /// Calls due at the same moment run in the order they were asked for.
    void call_after(Seconds delay, std::function<void()> call);

protected:
    std::optional<Instant> next_due() const;
    /// Takes the earliest call off the timeline and runs it.
    void run_next();
    virtual void timeline_changed() {}

private:
    std::multimap<Instant, std::function<void()>> calls_;
};

/// Reads a date and time that the service sent in universal time; nothing when the text is no date.
std::optional<QDateTime> parse_service_time(const QString& text);

} // namespace meldhaven
