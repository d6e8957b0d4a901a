// The one road to the game's web service. Every request goes out at once, whether or not a routine awaits
// its reply, and every transport failure is logged here with the endpoint's name and nothing else.
#pragma once

#include "foundation/common.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/routine.h"

namespace meldhaven {

struct Reply {
    /// A transport failure: no connection, a time-out or an error status.
    bool failed = false;
    QString text;

    /// -1 when the tag is missing. Throws ParseError when it holds no number.
    int number(QAnyStringView tag) const { return Common::get_xml_int(text, tag); }
    QString data(QAnyStringView tag) const { return Common::get_xml_data(text, tag); }
    int error() const { return number("error"); }
};

class WebService {
public:
    explicit WebService(const Platform& platform) : platform_(platform) {}

    bool reachable() const;

    /// A signed request.
    Pending<Reply> send(const QString& endpoint, const Payload& payload,
                        std::optional<Seconds> timeout = std::nullopt) const;
    /// A request without payload or signature.
    Pending<Reply> get(const QString& endpoint) const;
    Pending<Reply> post(const QString& endpoint, HttpForm form) const;
    /// Gives the file's bytes, none after a transport failure.
    void download(const QString& path, std::function<void(QByteArray)> done) const;

    /// The address that `send` would ask for. It holds the payload, so it is never logged.
    QString signed_url(const QString& endpoint, const Payload& payload) const;

private:
    Pending<Reply> request_text(const QString& endpoint, HttpRequest request) const;
    void transfer(const QString& endpoint, HttpRequest request, std::function<void(HttpReply)> done) const;

    const Platform& platform_;
};

} // namespace meldhaven
