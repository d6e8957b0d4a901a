// One app's connection in virtual time. Requests reach the service's core unless a test answers them itself,
// and any message can be delayed or lost.
#pragma once

#include "platform/http.h"

#include <QHash>

#include <memory>
#include <vector>

namespace meldhaven {

struct SentRequest {
    /// The address below "/apps/", without its query.
    QString endpoint;
    /// Decoded from p.
    QString payload;
    Instant time;
    HttpRequest request;
};

class FakeNetwork final : public Http {
public:
    using Responder = std::function<HttpReply(const SentRequest&)>;

    /// What happens to one request on its way there and back.
    struct Journey {
        Seconds there = 20ms;
        Seconds back = 20ms;
        bool request_lost = false;
        bool reply_lost = false;
    };

    FakeNetwork(Clock& clock, Responder service) : clock_(clock), service_(std::move(service)) {}

    bool reachable() const override { return connected; }
    void send(HttpRequest request, std::function<void(HttpReply)> done) override;

    /// From now on the endpoint gets this reply, a transport failure, or whatever `responder` makes of it.
    void reply_with(const QString& endpoint, const QString& text);
    void fail(const QString& endpoint);
    void answer(const QString& endpoint, Responder responder) {
        responders_[endpoint] = std::move(responder);
    }
    /// The service answers the endpoint again.
    void restore(const QString& endpoint) { responders_.remove(endpoint); }
    /// For a responder that wants to change the real reply.
    HttpReply ask_service(const SentRequest& request) const { return service_(request); }

    /// The payloads sent to the endpoint so far, oldest first.
    QStringList payloads(const QString& endpoint) const;

    /// While false, every request fails at once.
    bool connected = true;
    /// Decides each request's journey; unset, they all take the default one.
    std::function<Journey(const SentRequest&)> plan;
    /// Long runs switch the record off.
    bool recording = true;
    std::vector<SentRequest> sent;

private:
    struct Exchange;
    void arrive(const std::shared_ptr<Exchange>& exchange);
    void finish_after(Seconds delay, const std::shared_ptr<Exchange>& exchange, HttpReply reply);

    Clock& clock_;
    Responder service_;
    QHash<QString, Responder> responders_;
    /// The clock may outlive the app, with messages still on their way.
    std::shared_ptr<FakeNetwork*> alive_ = std::make_shared<FakeNetwork*>(this);
};

} // namespace meldhaven
