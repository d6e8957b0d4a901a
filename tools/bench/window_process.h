// A program with a window, started afresh and watched from outside. It uses the display when there is one,
// and otherwise draws in software.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <map>

namespace meldhaven {

using Figures = std::map<std::string, double>;

/// Whatever does not come about throws std::runtime_error.
class WindowProcess {
public:
    /// `program` is one of this build's. It gets a phone's window and a data folder of its own.
    explicit WindowProcess(const QString& program, const QStringList& arguments = {});
    ~WindowProcess();

    /// Gives the milliseconds since the program was started.
    double wait_for_first_frame();
    /// Lets the program run on, and counts the frames that it draws meanwhile.
    int frames_during(std::chrono::milliseconds span);
    /// Waits for a probe's line of figures. The probe then stays as it is.
    Figures figures();

    /// Of all threads, since the start.
    double cpu_ms() const;
    double resident_mb() const;

private:
    QByteArray next_line(QProcess::ProcessChannel channel);

    const QTemporaryDir data_dir_;
    QProcess process_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace meldhaven
