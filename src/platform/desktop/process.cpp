/*
 * Handles two moments outside the game's own course: a start without a display, and a signal that
 * asks the program to end.
 */
#include "platform/desktop/process.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <sys/eventfd.h>

namespace meldhaven {
namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
int signal_event = -1;

void exit_when_fatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("meldhaven: cannot open a display; start the game from a desktop, or set DISPLAY\n",
                   stderr);
        // Leaves at once, since Qt aborts when a handler returns from a fatal message.
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

std::unique_ptr<QGuiApplication> connect_to_display(int& argc, char** argv) {
    // The handler is in place only while the application is constructed, and drops any lesser
    // messages of that time.
    const auto handler = qInstallMessageHandler(exit_when_fatal);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(handler);
    return application;
}

void quit_on_signals(QGuiApplication& application) {
    // Made before the handlers are installed, as they write to it. Being non-blocking, it cannot
    // hold up a handler.
    signal_event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(signal_event, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { eventfd_write(signal_event, 1); });
    }
}

} // namespace meldhaven
