// The HTTP client, as little of it as the game needs.
#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace meldhaven {

/// The body of a multipart POST: plain fields and one file.
struct HttpForm {
    QMap<QString, QString> fields;
    QString file_field;
    QString file_name;
    QString file_type;
    QByteArray file;
};

struct HttpRequest {
    /// Goes to the wire as it is. It may hold a password or a session key, so it is never logged.
    QString url;
    std::optional<Seconds> timeout;
    /// Makes the request a POST.
    std::optional<HttpForm> form;
};

struct HttpReply {
    /// The kind of transport failure (no connection, time-out, error status, too large), safe to log. Empty
    /// when a reply arrived.
    QString failure;
    QByteArray body;
};

class Http {
public:
    virtual ~Http() = default;

    virtual bool reachable() const = 0;
    /// Calls `done` once, and never before this call has returned.
    virtual void send(HttpRequest request, std::function<void(HttpReply)> done) = 0;
};

} // namespace meldhaven
