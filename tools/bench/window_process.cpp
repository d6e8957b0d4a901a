/*
 * Runs a program as a child process and measures it through its output and the kernel's accounts.
 * Frames are counted from Qt's render loop log on standard error, while a probe's figures come as
 * one JSON line on standard output. Processor time and memory are looked up by process id, so they
 * can be read only while the program lives. Both waits for lines go through next_line, which
 * throws when the program falls silent or ends.
 */
#include "window_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <ctime>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Applies to each wait for more output on one channel, not to a whole call, so a program that
// keeps logging is waited for longer.
constexpr int patience_ms = 120'000;
constexpr double bytes_per_mb = 1024 * 1024;

QProcessEnvironment window_environment(const QString& data_dir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(u"DISPLAY"_s).isEmpty() && environment.value(u"WAYLAND_DISPLAY"_s).isEmpty()) {
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    }
    environment.insert(u"MELDHAVEN_DATA_DIR"_s, data_dir);
    // Each of Qt's render loops logs its frames, so the game is measured just as players get it.
    environment.insert(u"QT_LOGGING_RULES"_s, u"*.debug=false;qt.scenegraph.time.renderloop.debug=true"_s);
    // Otherwise Qt may log to the system's journal, and no frame would be seen here.
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    return environment;
}

bool reports_frame(const QByteArray& log_line) {
    return log_line.toLower().contains("frame rendered");
}

} // namespace

WindowProcess::WindowProcess(const QString& program, const QStringList& arguments) {
    process_.setProcessEnvironment(window_environment(data_dir_.path()));
    started_ = std::chrono::steady_clock::now();
    process_.start(QStringLiteral(PROGRAM_FOLDER "/") + program,
                   arguments + QStringList{u"-qwindowgeometry"_s, u"540x960"_s});
}

WindowProcess::~WindowProcess() {
    // The program must be gone before data_dir_, which is destroyed after process_, removes its
    // folder.
    process_.kill();
    process_.waitForFinished();
}

QByteArray WindowProcess::next_line(QProcess::ProcessChannel channel) {
    process_.setReadChannel(channel);
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(patience_ms)) {
            // Splitting empty output still gives one empty piece, so last() has something to
            // return.
            const QByteArray last_words = process_.readAllStandardError().trimmed().split('\n').last();
            throw std::runtime_error(process_.program().toStdString() +
                                     " gave no result: " + last_words.toStdString());
        }
    }
    return process_.readLine();
}

double WindowProcess::wait_for_first_frame() {
    while (!reports_frame(next_line(QProcess::StandardError))) {
    }
    return Milliseconds(std::chrono::steady_clock::now() - started_).count();
}

int WindowProcess::frames_during(std::chrono::milliseconds span) {
    // Drops what was logged before the span, so that only frames reported during it are counted.
    process_.readAllStandardError();
    // Running out of time is the good outcome here: true means that the program has ended.
    if (process_.waitForFinished(static_cast<int>(span.count()))) {
        throw std::runtime_error(process_.program().toStdString() + " ended early");
    }
    return static_cast<int>(
        std::ranges::count_if(process_.readAllStandardError().split('\n'), reports_frame));
}

Figures WindowProcess::figures() {
    const QJsonObject line = QJsonDocument::fromJson(next_line(QProcess::StandardOutput)).object();
    Figures figures;
    for (const QString& name : line.keys()) {
        figures[name.toStdString()] = line[name].toDouble();
    }
    return figures;
}

double WindowProcess::cpu_ms() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
        clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("a program's processor time cannot be read");
    }
    return Milliseconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

double WindowProcess::resident_mb() const {
    QFile pages(u"/proc/%1/statm"_s.arg(process_.processId()));
    if (!pages.open(QFile::ReadOnly)) {
        throw std::runtime_error("a program's memory cannot be read");
    }
    // The second field is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
    return pages.readAll().split(' ').value(1).toDouble() * getpagesize() / bytes_per_mb;
}

} // namespace meldhaven
