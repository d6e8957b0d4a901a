/*
 * Times a change by the wall clock and by the calling thread's processor clock. Both run until the
 * swap of a frame that was synchronized after the change. The wait is a local event loop, so
 * whatever else the thread handles meanwhile counts too.
 */
#include "probe/timing.h"

#include "platform/scene/stage.h"

#include <QEventLoop>

#include <atomic>
#include <ctime>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

void wait_for_next_frame(Stage& stage) {
    QEventLoop loop;
    // A render thread may still be busy with an older frame, which must not count.
    std::atomic<bool> taken_up = false;
    QObject::connect(
        &stage, &Stage::afterSynchronizing, &loop, [&] { taken_up = true; }, Qt::DirectConnection);
    const auto swapped = [&] {
        if (taken_up) {
            // The swap may be signalled on the render thread, so quitting is posted to the loop's
            // own thread.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
    };
    QObject::connect(&stage, &Stage::frameSwapped, &loop, swapped, Qt::DirectConnection);
    // Asks for a frame even if the change altered nothing visible, or the loop might never end.
    stage.update();
    loop.exec();
}

} // namespace

double thread_cpu_ms() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return Milliseconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

void Cost::add_to(QJsonObject& figures, const QString& name) const {
    figures[name + u"_ms"_s] = wall_ms;
    figures[name + u"_cpu_ms"_s] = cpu_ms;
}

Cost cost_until_shown(Stage& stage, const std::function<void()>& change) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_at_start = thread_cpu_ms();
    change();
    wait_for_next_frame(stage);
    return {Milliseconds(std::chrono::steady_clock::now() - start).count(), thread_cpu_ms() - cpu_at_start};
}

} // namespace meldhaven
