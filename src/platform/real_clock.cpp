#include "platform/real_clock.h"

#include <algorithm>

namespace meldhaven {
namespace {

// After a longer stall (the app was suspended) the timeline goes on from the present instead of racing
// through every step it missed.
constexpr Instant longest_catch_up = 250ms;

} // namespace

RealClock::RealClock() {
    since_start_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { run_due_calls(); });
}

void RealClock::timeline_changed() {
    if (const auto due = next_due(); due && !running_call_) {
        alarm_.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*due - elapsed())));
    }
}

void RealClock::run_due_calls() {
    const Instant present = elapsed();
    for (auto due = next_due(); due && *due <= present; due = next_due()) {
        running_call_ = present - *due > longest_catch_up ? present : *due;
        run_next();
    }
    running_call_.reset();
    timeline_changed();
}

} // namespace meldhaven
