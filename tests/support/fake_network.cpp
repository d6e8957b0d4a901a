/*
 * A request travels on timers of the virtual clock: one for the way there, after which a responder
 * makes the reply, and one for the way back, after which the sender's callback gets it. The
 * sender's time-out is a rival timer, and whichever ends first makes the call. The timers share
 * one Exchange, which keeps the request, its journey and the callback alive until the last of them
 * has run.
 */
#include "support/fake_network.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Without a time-out of its own, a request that is never answered lasts until the connection breaks.
constexpr Seconds connection_breaks = 30s;

SentRequest describe(HttpRequest request, Instant time) {
    const QStringView url = request.url;
    // The 6 is the length of "/apps/". An address ending in "/apps/score?p=YWJj&k=1" gives the
    // endpoint "score" and the payload "abc". Where "?p=" is present, "&k=" has to follow it.
    const qsizetype start = url.indexOf(u"/apps/") + 6;
    const qsizetype query = url.indexOf(u"?p=");
    if (query < 0) {
        // Braces evaluate from left to right, so the endpoint is copied out of the view before the
        // request that the view looks into is moved away.
        return {url.mid(start).toString(), {}, time, std::move(request)};
    }
    const QStringView p = url.first(url.lastIndexOf(u"&k=")).mid(query + 3);
    return {url.first(query).mid(start).toString(), QString::fromUtf8(QByteArray::fromBase64(p.toLatin1())),
            time, std::move(request)};
}

} // namespace

struct FakeNetwork::Exchange {
    SentRequest request;
    Journey journey;
    std::function<void(HttpReply)> done;
};

void FakeNetwork::send(HttpRequest request, std::function<void(HttpReply)> done) {
    const auto exchange =
        std::make_shared<Exchange>(describe(std::move(request), clock_.now()), Journey(), std::move(done));
    // Recorded before the connection is checked, so requests that fail for want of one are listed
    // too.
    if (recording) {
        sent.push_back(exchange->request);
    }
    if (!connected) {
        // Even this failure goes through the clock, so that the callback does not run inside
        // `send`.
        finish_after(1ms, exchange, {.failure = u"no connection"_s});
        return;
    }
    if (plan) {
        exchange->journey = plan(exchange->request);
    }
    const Journey& journey = exchange->journey;
    const Seconds patience = exchange->request.request.timeout.value_or(connection_breaks);
    // A journey that takes exactly the time-out is too late as well. Unless the request itself is
    // lost it still arrives below, so the service may act on it although the sender sees a
    // failure.
    if (journey.request_lost || journey.reply_lost || journey.there + journey.back >= patience) {
        finish_after(patience, exchange, {.failure = u"time-out"_s});
    }
    if (!journey.request_lost) {
        clock_.call_after(journey.there, [network = std::weak_ptr(alive_), exchange] {
            if (const auto alive = network.lock()) {
                (*alive)->arrive(exchange);
            }
        });
    }
}

void FakeNetwork::arrive(const std::shared_ptr<Exchange>& exchange) {
    // The responder is looked up on arrival, so an `answer` or `restore` made while the request is
    // on its way already counts.
    HttpReply reply = responders_.value(exchange->request.endpoint, service_)(exchange->request);
    if (!exchange->journey.reply_lost) {
        finish_after(exchange->journey.back, exchange, std::move(reply));
    }
}

void FakeNetwork::finish_after(Seconds delay, const std::shared_ptr<Exchange>& exchange, HttpReply reply) {
    clock_.call_after(delay, [network = std::weak_ptr(alive_), exchange, reply = std::move(reply)] {
        if (!network.expired() && exchange->done) {
            // The callback is taken out before it is called, so the later of two rival timers
            // finds nothing to call and the sender hears at most once.
            std::exchange(exchange->done, nullptr)(reply);
        }
    });
}

void FakeNetwork::reply_with(const QString& endpoint, const QString& text) {
    answer(endpoint, [text](const SentRequest&) { return HttpReply{.body = text.toUtf8()}; });
}

void FakeNetwork::fail(const QString& endpoint) {
    answer(endpoint, [](const SentRequest&) { return HttpReply{.failure = u"connection refused"_s}; });
}

QStringList FakeNetwork::payloads(const QString& endpoint) const {
    QStringList found;
    for (const SentRequest& request : sent) {
        if (request.endpoint == endpoint) {
            found.append(request.payload);
        }
    }
    return found;
}

} // namespace meldhaven
