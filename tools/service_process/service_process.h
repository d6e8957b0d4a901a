// Runs the real meldhaven-service and talks to it over a socket, for its tests and its benchmark.
#pragma once

#include "foundation/common.h"

#include <QProcess>

namespace meldhaven {

struct ServiceReply {
    /// 0 when no reply came.
    int status = 0;
    QByteArray body;
};

class ServiceProcess {
public:
    /// Returns once the program listens or has ended.
    ServiceProcess(const QString& data_dir, const QString& salt, int port = 0);
    /// Kills the program without warning.
    ~ServiceProcess();

    /// 0 when it did not start.
    int port() const { return port_; }
    /// Asks it to stop if it still runs. Returns its exit code, or -1 when it crashed or hung.
    int stop();
    /// All that it has written since its first line, to either output.
    QString output();

    // These three may be called from any thread.
    ServiceReply get(const QString& target) const;
    /// The body of the reply to a signed request.
    QString ask(const char* endpoint, const Payload& payload) const;
    ServiceReply upload(const QString& device_id, const QByteArray& picture) const;

private:
    QProcess process_;
    QString salt_;
    int port_ = 0;
};

} // namespace meldhaven
