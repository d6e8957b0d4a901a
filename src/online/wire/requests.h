// Sends the table's requests by their rules. All of them draw on one budget of failures for each hand.
#pragma once

#include "online/table_part.h"
#include "online/wire/request_table.h"

namespace meldhaven::online {

/// What one request adds to its rule. Only the payload is required.
struct Errand {
    /// Asked for each attempt, so that it reads the table as it stands then.
    std::function<Payload()> payload;
    /// Awaited before each attempt.
    std::function<Routine()> prepare;
    /// The request is dropped as soon as this no longer holds.
    std::function<bool()> wanted;
    /// For the trail, after each attempt that got no reply.
    QString failure_note;
};

/// The errand of a request whose payload never changes.
Errand carrying(const Payload& payload);

class Requests : public TablePart {
public:
    using TablePart::TablePart;

    /// `<game_id>` and `<user_id>`, which most payloads start with.
    Payload from(int user_id) const;
    Payload from_user() const { return from(state_.user_id); }
    /// The same as `<g>` and `<u>`, for the frequent requests.
    Payload briefly_from_user() const;
    /// The ids and both teams' scores.
    Payload scores() const;

    Pending<Reply> send_once(const RequestRule& rule, const Payload& payload) const;
    /// Sends until there is a reply that the rule accepts. Gives none when the request gave up or was
    /// dropped.
    Task<std::optional<Reply>> send(const RequestRule& rule, Errand errand);
    /// Starts a request whose reply is of no interest.
    void report(const RequestRule& rule, Errand errand);

    /// Counts a failure. False when that has used up the rule's limit.
    bool count_failure(const RequestRule& rule) { return ++state_.error_count < rule.limit; }

private:
    Routine send_and_forget(const RequestRule& rule, Errand errand);
    bool may_retry(const RequestRule& rule, bool was_refused);
};

} // namespace meldhaven::online
