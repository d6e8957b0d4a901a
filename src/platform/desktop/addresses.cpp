/*
 * Sorts addresses by scheme and host, each rule building on the simpler ones.
 */
#include "platform/desktop/addresses.h"

#include <QHostAddress>
#include <QUrl>

namespace meldhaven {
namespace {

bool is_https(const QUrl& url) {
    return url.scheme() == u"https";
}

} // namespace

bool is_loopback(const QUrl& url) {
    return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
}

bool is_web_address(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (is_https(url) || url.scheme() == u"http");
}

bool is_confidential(const QUrl& url) {
    return is_web_address(url) && (is_https(url) || is_loopback(url));
}

bool may_redirect(const QUrl& from, const QUrl& to) {
    // From https, a plain http address on this machine is refused too; from http on this machine,
    // both that and any https address are accepted.
    return is_confidential(to) && (is_https(to) || !is_https(from));
}

} // namespace meldhaven
