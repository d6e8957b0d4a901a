// A clock that moves only when it is told to, so that an hour of play takes a moment.
#pragma once

#include "platform/clock.h"

namespace meldhaven {

class VirtualClock final : public Clock {
public:
    Instant now() const override { return now_; }
    QDateTime utc_now() const override { return epoch_.addMSecs(elapsed_ms()); }
    QTimeZone zone() const override { return zone_; }

    void set_utc_now(const QDateTime& moment) { epoch_ = moment.toUTC().addMSecs(-elapsed_ms()); }
    void set_zone(const QTimeZone& zone) { zone_ = zone; }

    /// Runs every call that falls due on the way, each at its own moment.
    void advance(Seconds span) {
        const Instant end = now_ + std::chrono::round<Instant>(span);
        for (auto due = next_due(); due && *due <= end; due = next_due()) {
            now_ = *due;
            run_next();
        }
        now_ = end;
    }

private:
    qint64 elapsed_ms() const { return std::chrono::duration_cast<std::chrono::milliseconds>(now_).count(); }

    Instant now_{0};
    QDateTime epoch_{QDate(2026, 6, 10), QTime(12, 0), Qt::UTC};
    QTimeZone zone_ = QTimeZone::utc();
};

} // namespace meldhaven
