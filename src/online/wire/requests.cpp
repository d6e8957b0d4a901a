/*
 * Builds payloads and sends requests, repeating them as their rules allow. send prepares an
 * attempt, passes it to send_once and sorts the reply into accepted, refused or lost; may_retry
 * then decides on another round. Failures are counted in state_.error_count, which outlives the
 * single request.
 */
#include "online/wire/requests.h"

#include "online/online_game.h"

namespace meldhaven::online {
namespace {

constexpr int service_error_code = 9;

bool is_refusal(const RequestRule& rule, const Reply& reply) {
    switch (rule.refusal) {
    case Refusal::refused:
        return reply.error() == refused_code;
    case Refusal::any_error:
        return reply.error() != 0;
    case Refusal::none:
        break;
    }
    return false;
}

QString describe_refusal(const RequestRule& rule, const Reply& reply) {
    if (rule.refusal_log.isEmpty()) {
        return u"%1 was answered with error %2."_s.arg(rule.endpoint, QString::number(reply.error()));
    }
    // A text without the marker, such as card_refused, comes out unchanged.
    return rule.refusal_log.toString().replace(u"%1"_s, reply.text);
}

} // namespace

Errand carrying(const Payload& payload) {
    return {.payload = [payload] { return payload; }};
}

Payload Requests::from(int user_id) const {
    return Payload().add("game_id", state_.game_id).add("user_id", user_id);
}

Payload Requests::briefly_from_user() const {
    return Payload().add("g", state_.game_id).add("u", state_.user_id);
}

Payload Requests::scores() const {
    return from_user()
        .add("team1_score", state_.scores[state_.team1()])
        .add("team2_score", state_.scores[other_team(state_.team1())]);
}

Pending<Reply> Requests::send_once(const RequestRule& rule, const Payload& payload) const {
    return web().send(rule.endpoint.toString(), payload, rule.timeout);
}

// The rule is held by reference across every wait, so it must outlive the request, as the
// constants in request_table.h do. The errand is taken by value and lives in the coroutine.
Task<std::optional<Reply>> Requests::send(const RequestRule& rule, Errand errand) {
    // Asked after each wait, since the table can change during any of them. An errand without
    // wanted is dropped only when the game has failed.
    const auto is_dropped = [&] { return state_.failed || (errand.wanted && !errand.wanted()); };
    while (true) {
        if (errand.prepare) {
            co_await errand.prepare();
        }
        if (is_dropped()) {
            break;
        }
        const Reply reply = co_await send_once(rule, errand.payload());
        // Code 9 counts as lost only for moves; for other requests is_refusal judges it like any
        // other code.
        const bool is_lost = reply.failed || (rule.is_move && reply.error() == service_error_code);
        if (!is_lost && !is_refusal(rule, reply)) {
            co_return reply;
        }
        if (is_lost) {
            state_.game_log += errand.failure_note;
        } else {
            log(describe_refusal(rule, reply));
        }
        // The drop is tested first, so an unwanted request neither counts a failure nor shows an
        // error.
        if (is_dropped() || !may_retry(rule, !is_lost)) {
            break;
        }
        co_await wait(is_lost ? rule.retry_wait : rule.refusal_wait);
        if (is_dropped()) {
            break;
        }
    }
    co_return std::nullopt;
}

bool Requests::may_retry(const RequestRule& rule, bool was_refused) {
    if (rule.limit == 0) {
        return false;
    }
    // For bot_trick with error_count at 45, a refusal is sent again, as 45 is below 60, and the
    // count stays. A lost reply makes it 46, which is past the limit of 30, and ends the request.
    if (was_refused && rule.free_refusals_until > 0) {
        return state_.error_count < rule.free_refusals_until;
    }
    // With a limit of 30 and 29 failures already counted, even a first failure here reaches 30 and
    // gives up.
    if (count_failure(rule)) {
        return true;
    }
    // A service that says no is still there, so the connection is not to blame.
    const bool is_silent = rule.message.isEmpty() || (was_refused && rule.refusal == Refusal::refused);
    if (!is_silent) {
        game_.watchdog.show_error(rule.message.toString());
    }
    return false;
}

void Requests::report(const RequestRule& rule, Errand errand) {
    start(send_and_forget(rule, std::move(errand)));
}

Routine Requests::send_and_forget(const RequestRule& rule, Errand errand) {
    co_await send(rule, std::move(errand));
}

} // namespace meldhaven::online
