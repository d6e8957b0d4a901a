#include "platform/desktop/desktop_device.h"

#include "platform/desktop/addresses.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The screen saver is held off for as long as the connection that asked for it stays open.
const auto awake_connection = u"meldhaven-awake"_s;

void hold_off_screen_saver() {
    const auto saver = u"org.freedesktop.ScreenSaver"_s;
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(saver, u"/org/freedesktop/ScreenSaver"_s, saver, u"Inhibit"_s);
    inhibit << u"Meldhaven"_s << u"A game is being played"_s;
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, awake_connection).send(inhibit);
}

} // namespace

void DesktopDevice::log(const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void DesktopDevice::open_url(const QString& url) {
    // Links come in other people's messages, and any other kind could start a program.
    const QUrl page(url);
    if (!is_web_address(page)) {
        log(u"A link was not opened: it is no web address"_s);
        return;
    }
    log(u"Opening "_s + page.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::FullyEncoded));
    if (attending_ && !QDesktopServices::openUrl(page)) {
        log(u"No browser could be started"_s);
    }
}

void DesktopDevice::keep_awake(bool awake) {
    const bool has_desktop = attending_ && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    if (!has_desktop || std::exchange(awake_, awake) == awake) {
        return;
    }
    if (awake) {
        hold_off_screen_saver();
    } else {
        QDBusConnection::disconnectFromBus(awake_connection);
    }
}

void DesktopDevice::quit() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace meldhaven
