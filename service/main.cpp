// meldhaven-service: the game service, for one machine or for people who trust each other.
#include "service/http_front.h"
#include "service/service.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

using namespace Qt::StringLiterals;
using namespace meldhaven::service;

struct Settings {
    Options options;
    QString address;
    int port = 0;
};

// Help and unknown options end the program inside process. What is missing or malformed beyond
// that is thrown, and main prints it.
Settings read_settings(const QCoreApplication& app) {
    const QCommandLineOption data_dir(u"data-dir"_s, u"Where accounts and results are kept."_s, u"DIR"_s);
    const QCommandLineOption port(u"port"_s, u"The port; 0, the default, takes a free one."_s, u"N"_s,
                                  u"0"_s);
    const QCommandLineOption listen(u"listen"_s, u"The address; loopback by default."_s, u"ADDRESS"_s,
                                    u"127.0.0.1"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"The local Meldhaven game service. Its salt comes from MELDHAVEN_SALT."_s);
    parser.addHelpOption();
    parser.addOptions({data_dir, port, listen});
    parser.process(app);

    // Conversion to an unsigned 16-bit number does the range check: 70000 or a word leaves this
    // false.
    bool is_port = false;
    Settings settings{{.salt = qEnvironmentVariable("MELDHAVEN_SALT"), .data_dir = parser.value(data_dir)},
                      parser.value(listen),
                      parser.value(port).toUShort(&is_port)};
    if (settings.options.salt.isEmpty())
        throw std::runtime_error("MELDHAVEN_SALT is not set; it must hold the salt that the app uses");
    if (settings.options.data_dir.isEmpty())
        throw std::runtime_error("--data-dir must name a folder");
    if (!is_port)
        throw std::runtime_error("--port must be a number from 0 to 65535");
    return settings;
}

// Used for blocking and for waiting, so that both work on the same signals.
sigset_t stop_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, number);
    return set;
}

// sigwait needs the signals to be blocked already, which main does first; otherwise their default
// action would end the process.
void wait_for_stop_signal() {
    const sigset_t set = stop_signals();
    int received = 0;
    sigwait(&set, &received);
}

} // namespace

int main(int argc, char** argv) try {
    // Blocked before any thread starts, so that the signals reach only the one that waits for them.
    const sigset_t blocked = stop_signals();
    // Threads created later inherit this mask.
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    const QCoreApplication app(argc, argv);
    Settings settings = read_settings(app);
    // The front comes before the service, because with port 0 the site's address is not known
    // until a port has been taken, and the service needs it in its options.
    HttpFront front(settings.address, settings.port);
    settings.options.site = front.site();
    Service service(settings.options);
    // The flush matters when another program reads this line through a pipe to learn the port.
    std::cout << "listening on " << front.site().toStdString() << std::endl;
    front.serve_during(service, wait_for_stop_signal);
} catch (const std::exception& error) {
    std::cerr << "meldhaven-service: " << error.what() << '\n';
    return 1;
}
