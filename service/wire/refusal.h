// The result codes, and how an endpoint turns a request down.
#pragma once

namespace meldhaven::service {

/// Some numbers mean different things on different endpoints.
enum class Code {
    ok = 0,
    failed = 1,
    invalid_email = 2,
    table_full = 2,
    slot_taken = 2,
    client_too_old = 3,
    daily_limit = 3,
    session_refused = 4,
    removed = 7,
    server_error = 9,
};

/// Thrown to answer with nothing but this code.
struct Refusal {
    Code code = Code::failed;
};

inline void require(bool condition, Code otherwise = Code::failed) {
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace meldhaven::service
