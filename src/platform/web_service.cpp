/*
 * Turns endpoints into HTTP requests and hands back what arrives. `send`, `get` and `post` share
 * `request_text`, which delivers the reply as text through a Pending, while `download` passes raw
 * bytes to a callback. Both paths end in `transfer`, which logs failures and answers by itself
 * when no site is set.
 */
#include "platform/web_service.h"

#include "platform/device.h"
#include "platform/settings.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

bool WebService::reachable() const {
    return !platform_.settings.site.isEmpty() && platform_.http.reachable();
}

Pending<Reply> WebService::send(const QString& endpoint, const Payload& payload,
                                std::optional<Seconds> timeout) const {
    return request_text(endpoint, {.url = signed_url(endpoint, payload), .timeout = timeout});
}

Pending<Reply> WebService::get(const QString& endpoint) const {
    return request_text(endpoint, {.url = platform_.settings.Get_Base_URL() + endpoint});
}

Pending<Reply> WebService::post(const QString& endpoint, HttpForm form) const {
    return request_text(endpoint,
                        {.url = platform_.settings.Get_Base_URL() + endpoint, .form = std::move(form)});
}

void WebService::download(const QString& path, std::function<void(QByteArray)> done) const {
    transfer(path, {.url = platform_.settings.Get_Base_URL() + path},
             [done = std::move(done)](const HttpReply& reply) { done(reply.body); });
}

QString WebService::signed_url(const QString& endpoint, const Payload& payload) const {
    return platform_.settings.Get_Base_URL() + endpoint +
           signed_query(payload.text(), platform_.settings.salt);
}

Pending<Reply> WebService::request_text(const QString& endpoint, HttpRequest request) const {
    Pending<Reply> pending;
    transfer(endpoint, std::move(request), [pending](const HttpReply& reply) {
        // After a failure the text is empty, since `transfer` has cleared the body; `failed` tells
        // that apart from an empty reply.
        pending.resolve({.failed = !reply.failure.isEmpty(), .text = QString::fromUtf8(reply.body)});
    });
    return pending;
}

void WebService::transfer(const QString& endpoint, HttpRequest request,
                          std::function<void(HttpReply)> done) const {
    // Captures the device and not `this`, so the reply may arrive after this WebService is gone,
    // but not after the device.
    auto finish = [&device = platform_.device, endpoint, done = std::move(done)](HttpReply reply) {
        if (!reply.failure.isEmpty()) {
            device.log(u"%1 failed: %2"_s.arg(endpoint, reply.failure));
            // The body of an error status would otherwise be read as if it were the service's
            // answer.
            reply.body.clear();
        }
        done(std::move(reply));
    };
    if (platform_.settings.site.isEmpty()) {
        // Goes through the clock so that the callback runs after the caller has returned, as it
        // does with a real request.
        platform_.clock.call_after(0s, [finish] { finish({.failure = u"no site is set"_s}); });
    } else {
        platform_.http.send(std::move(request), std::move(finish));
    }
}

} // namespace meldhaven
