// What the apps of one test share: virtual time and the service's core. A seed replays all of it.
#pragma once

#include "foundation/random.h"
#include "platform/settings.h"
#include "support/fake_network.h"
#include "support/virtual_clock.h"

namespace meldhaven {

namespace service {
class Service;
}

class World {
public:
    struct User {
        int id = 0;
        QString session_key;
        QString email;
        QString password;
    };

    explicit World(std::uint64_t seed = 1);
    ~World();

    /// Made on first use.
    service::Service& service();
    HttpReply serve(const HttpRequest& request);

    /// Sends a signed request straight to the service, to set a test up or to see what it stored.
    QString ask(const QString& endpoint, const Payload& payload);
    User sign_up(const QString& name);

    const Settings settings;
    VirtualClock clock;
    Random random;

private:
    const std::uint64_t service_seed_;
    std::unique_ptr<service::Service> service_;
};

} // namespace meldhaven
