// Everything that the service knows, behind one lock.
#pragma once

#include "service/lobby/games.h"
#include "service/lobby/matchmaker.h"
#include "service/people/presence.h"
#include "service/service.h"
#include "service/store/data_folder.h"
#include "service/store/database.h"
#include "service/store/outbox.h"
#include "service/store/secrets.h"

#include <mutex>

namespace meldhaven::service {

struct State {
    explicit State(const Options& given) : options(given) {}

    const Options options;
    const Passwords passwords{options.cheap_passwords};

    /// Guards all that follows. Only password hashing takes long, and that is done without it.
    std::mutex mutex;
    Database db{prepare_data_folder(options.data_dir)};
    Outbox outbox{options.data_dir};
    Chance chance{options.seed};
    Presence presence;
    Games games{db, chance};
    Matchmaker matchmaker{db, games};
};

} // namespace meldhaven::service
