// One request as an endpoint sees it, and the lists of endpoints.
#pragma once

#include "foundation/records.h"
#include "service/wire/fields.h"
#include "service/wire/time.h"

#include <QScopeGuard>

#include <mutex>
#include <span>

namespace meldhaven::service {

using namespace Qt::StringLiterals;

class Database;
struct Request;
struct State;

/// Holds the service's lock for as long as it lives.
class Call {
public:
    Call(State& state, const Request& request, const QString& payload, Time now);

    State& state;
    Database& db;
    const Request& request;
    const Fields fields;
    const Time now;

    /// The person whose id is in `tag`, who counts as online from now. Refuses an unknown id.
    PlayerClass user(const char* tag = "user_id");
    /// Like `user`, for requests that prove who sends them with a session key.
    PlayerClass logged_in_user(Code refusal = Code::failed);

    /// Lets other requests run during slow work, which must not touch what the lock guards.
    auto unlocked(auto work) {
        lock_.unlock();
        const auto relock = qScopeGuard([this] { lock_.lock(); });
        return work();
    }

private:
    std::unique_lock<std::mutex> lock_;
};

struct Endpoint {
    const char* name;
    /// Returns what follows the result code, or refuses before it has changed anything.
    QString (*answer)(Call&);
    const char* code_tag = "error";
    bool is_signed = true;
};

using Endpoints = std::span<const Endpoint>;

Endpoints account_endpoints();
Endpoints friend_endpoints();
Endpoints picture_endpoints();
Endpoints statistics_endpoints();
Endpoints inbox_endpoints();
Endpoints schedule_endpoints();
Endpoints public_table_endpoints();
Endpoints room_endpoints();
Endpoints table_endpoints();

} // namespace meldhaven::service
