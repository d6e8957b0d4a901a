// Reads a request's payload. Every reader refuses a value that is missing or out of bounds.
#pragma once

#include "foundation/common.h"
#include "foundation/seats.h"
#include "service/wire/refusal.h"

#include <limits>

namespace meldhaven::service {

class Fields {
public:
    explicit Fields(const QString& payload) : payload_(payload) {}

    bool has(const char* tag) const;

    int number(const char* tag, int min, int max = std::numeric_limits<int>::max()) const;
    int id(const char* tag) const { return number(tag, 1); }
    bool flag(const char* tag) const { return number(tag, 0, 1) == 1; }
    ServerSeat seat(const char* tag) const { return ServerSeat(number(tag, 1, seat_count)); }

    /// May be empty.
    QString text(const char* tag, int max_length = 256) const;
    /// A text that will travel in lists. Never empty.
    QString line(const char* tag, int max_length) const;

    void require_current_version(const char* tag = "version") const;

private:
    QString payload_;
};

} // namespace meldhaven::service
