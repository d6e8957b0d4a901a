/*
 * Sends GET and multipart POST requests through Qt Network and reports each outcome as a body or a
 * short failure text. `send` turns down an address that is not confidential; otherwise it hands
 * the reply to a Transfer, which gathers the body, judges redirects and keeps to the limits of
 * time and size. Completion, time-out, a refused redirect and an oversized body all end in
 * `finish`, where the first to arrive wins.
 */
#include "platform/desktop/network_http.h"

#include "platform/desktop/addresses.h"

#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// For requests without a time-out of their own, so that a dead connection cannot hold a screen for ever.
constexpr Seconds longest_wait = 60s;
constexpr int most_redirects = 5;
constexpr int first_error_status = 400;

// Loopback and link-local addresses do not count. Qt does count private network addresses as
// global, so a home network is enough, even if nothing lies beyond it.
bool leads_off_the_machine(const QNetworkInterface& interface) {
    return interface.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(interface.addressEntries(),
                               [](const QNetworkAddressEntry& entry) { return entry.ip().isGlobal(); });
}

QNetworkRequest network_request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Meldhaven"_s);
    // Under this policy Qt holds each redirect until `redirectAllowed` is emitted, which leaves
    // the decision to Transfer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(most_redirects);
    return request;
}

QHttpPart form_part(const QString& disposition, const QByteArray& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, u"form-data; "_s + disposition);
    part.setBody(body);
    return part;
}

QNetworkReply* post(QNetworkAccessManager& network, const QNetworkRequest& request, const HttpForm& form) {
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : form.fields.asKeyValueRange()) {
        body->append(form_part(u"name=\"%1\""_s.arg(name), value.toUtf8()));
    }
    QHttpPart file =
        form_part(u"name=\"%1\"; filename=\"%2\""_s.arg(form.file_field, form.file_name), form.file);
    file.setHeader(QNetworkRequest::ContentTypeHeader, form.file_type);
    body->append(file);

    QNetworkReply* reply = network.post(request, body);
    // Qt reads the body while it sends, so it must live as long as the reply; as its child it is
    // deleted with it.
    body->setParent(reply);
    return reply;
}

// Qt's own error text holds the address, and with it the payload, so only the kind is told.
QString failure_of(const QNetworkReply& reply) {
    // This is 0 when no HTTP response came.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt also reports an error for statuses such as 404. Those fall through and become "HTTP
    // status 404", while a refused connection, with status 0, gives the name of Qt's error.
    if (reply.error() != QNetworkReply::NoError && status < first_error_status) {
        return QString::fromLatin1(
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
    }
    // Qt can end a broken chain of redirects with neither an error nor a reply.
    return status / 100 == 2 ? QString() : u"HTTP status %1"_s.arg(status);
}

// One request on its way. It deletes itself once it has called back.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply* reply, Seconds timeout, std::function<void(HttpReply)> done, QObject& owner)
        : QObject(&owner), reply_(reply), address_(reply->url()), done_(std::move(done)) {
        // As a child of the transfer the reply is deleted with it, also when the owner goes first.
        reply_->setParent(this);
        connect(reply_, &QNetworkReply::redirected, this, &Transfer::redirect);
        connect(reply_, &QNetworkReply::readyRead, this, &Transfer::read);
        connect(reply_, &QNetworkReply::finished, this, [this] {
            // Takes in what arrived after the last `readyRead`. Should that exceed the limit, the
            // `finish` inside `read` has already reported it and the next line does nothing.
            read();
            finish(failure_of(*reply_));
        });
        // The time covers the whole request with its redirects, not just a pause in the data.
        // Parts of a millisecond are rounded up, so a tiny time-out does not become 0. With `this`
        // as context, the timer dies with the transfer.
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(timeout), Qt::PreciseTimer, this,
                           [this] { finish(u"time-out"_s); });
    }

private:
    void redirect(const QUrl& target) {
        // The exchange stores the new address and passes on the old one, so in a chain each hop is
        // judged against the one before it, not against the first.
        if (may_redirect(std::exchange(address_, target), target)) {
            Q_EMIT reply_->redirectAllowed();
        } else {
            finish(u"unsafe redirect"_s);
        }
    }

    void read() {
        // Asks for one byte more than may still come. A body of exactly 4194304 bytes passes, and
        // one of 4194305 is noticed without storing any more of it.
        body_ += reply_->read(NetworkHttp::largest_reply + 1 - body_.size());
        if (body_.size() > NetworkHttp::largest_reply) {
            finish(u"reply too large"_s);
        }
    }

    void finish(const QString& failure) {
        // Taking the callback out makes every later call do nothing, which is what keeps the
        // promise of a single call.
        if (const auto done = std::exchange(done_, nullptr)) {
            // Deleting the reply breaks the connection off; Qt does not expect that inside its own signals.
            reply_->disconnect(this);
            deleteLater();
            // What arrived before a failure is dropped, so the caller does not mistake part of a
            // body for a whole one.
            done({.failure = failure, .body = failure.isEmpty() ? body_ : QByteArray()});
        }
    }

    QNetworkReply* const reply_;
    QUrl address_;
    QByteArray body_;
    std::function<void(HttpReply)> done_;
};

} // namespace

NetworkHttp::NetworkHttp(const QString& site) : site_(site) {}

NetworkHttp::~NetworkHttp() = default;

bool NetworkHttp::reachable() const {
    // A site on this machine needs no outside connection.
    return is_loopback(site_) ||
           std::ranges::any_of(QNetworkInterface::allInterfaces(), leads_off_the_machine);
}

void NetworkHttp::send(HttpRequest request, std::function<void(HttpReply)> done) {
    const QUrl url(request.url);
    if (!is_confidential(url)) {
        // Even a refusal waits for the event loop, because `done` must not run before `send` has
        // returned. With `transfers_` as context it is dropped if the client is destroyed first.
        QTimer::singleShot(0, &transfers_, [done] { done({.failure = u"unsafe address"_s}); });
        return;
    }
    QNetworkReply* reply = request.form ? post(network(), network_request(url), *request.form)
                                        : network().get(network_request(url));
    new Transfer(reply, request.timeout.value_or(longest_wait), std::move(done), transfers_);
}

QNetworkAccessManager& NetworkHttp::network() {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        if (is_loopback(site_)) {
            // A proxy would carry plain http off the machine.
            network_->setProxy(QNetworkProxy::NoProxy);
        }
    }
    return *network_;
}

} // namespace meldhaven
