#include "lobby/waiting/check_in_poll.h"

#include "lobby/waiting/failure_texts.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr auto slow_reply = 700ms;
constexpr auto too_slow_reply = 1200ms;
constexpr double slow_polling_interval = 0.9;

} // namespace

Routine CheckInPoll::Check_In() {
    waiting_for_players = true;
    while (waiting_for_players) {
        // The timeline stands still while a scene loads, and would count that time against the first reply.
        const QDateTime sent = platform().clock.utc_now();
        const Payload payload = room_.payload();
        const Reply reply = co_await web().send(room_.endpoint, payload);
        if (!reply.failed) {
            read(reply, std::chrono::milliseconds(sent.msecsTo(platform().clock.utc_now())));
        }
        co_await wait(room_.pause);
    }
}

void CheckInPoll::read(const Reply& reply, std::chrono::milliseconds response_time) {
    if (response_time >= too_slow_reply) {
        room_.show_error(u"Your Internet connection is too slow...please try again later..."_s);
    } else if (response_time >= slow_reply) {
        was_slow_ = true;
    } else if (reply.number("e") > 0) {
        room_.show_error(failure::server_error.toString());
    } else {
        room_.handle_response(reply);
    }
}

double CheckInPoll::polling_interval() const {
    return was_slow_ ? slow_polling_interval : room_.usual_interval;
}

} // namespace meldhaven
