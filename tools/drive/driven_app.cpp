/*
 * Runs the desktop game on a virtual or a real clock, where a wait either advances the clock at
 * once or runs an event loop until the time has passed.
 */
#include "drive/driven_app.h"

#include "platform/scene/stage.h"

#include <QEventLoop>

#include <thread>

namespace meldhaven {
namespace {

constexpr std::uint64_t virtual_time_seed = 1;

DesktopOptions options_for(const Settings& settings, bool real_time) {
    return {.settings = settings,
            .seed = real_time ? std::nullopt : std::optional(virtual_time_seed),
            .attended = false};
}

} // namespace

// app_ is declared last, because its options and its clock come from real_time_ and the two
// clocks, which must also outlive it.
DrivenApp::DrivenApp(const Settings& settings)
    : real_time_(!settings.site.isEmpty()),
      app_(options_for(settings, real_time_),
           real_time_ ? static_cast<Clock&>(real_clock_) : virtual_clock_) {
    // A command's answer and the next shot must show where things end up, not a fade half done.
    stage().set_animated(false);
}

void DrivenApp::keep_running_during(const std::function<void()>& blocking_call) {
    if (!real_time_) {
        blocking_call();
        return;
    }
    QEventLoop loop;
    const std::jthread worker([&] {
        blocking_call();
        // Queued, so that a call which ends before exec() starts still stops the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
}

void DrivenApp::pass_time(Seconds span) {
    if (!real_time_) {
        virtual_clock_.advance(span);
        return;
    }
    QEventLoop loop;
    real_clock_.call_after(span, [&] { loop.quit(); });
    loop.exec();
}

} // namespace meldhaven
