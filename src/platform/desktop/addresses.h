// Which addresses the game may talk to, and which it may hand to the browser.
#pragma once

class QUrl;

namespace meldhaven {

/// The host is this machine.
bool is_loopback(const QUrl& url);
/// An http or https address with a host.
bool is_web_address(const QUrl& url);
/// Nobody on the way can read a request: it uses https, or never leaves this machine.
bool is_confidential(const QUrl& url);
/// What began on https stays on https, and plain http stays on this machine.
bool may_redirect(const QUrl& from, const QUrl& to);

} // namespace meldhaven
