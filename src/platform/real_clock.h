// The clock of the running app, driven by Qt's event loop. It wakes only when a call is due.
#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace meldhaven {

class RealClock final : public Clock {
public:
    RealClock();

    Instant now() const override { return running_call_.value_or(elapsed()); }
    QDateTime utc_now() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }

private:
    Instant elapsed() const { return Instant(since_start_.nsecsElapsed()); }
    void timeline_changed() override;
    void run_due_calls();

    QElapsedTimer since_start_;
    QTimer alarm_;
    std::optional<Instant> running_call_;
};

} // namespace meldhaven
