#include "lobby/waiting/check_in_poll.h"

#include "lobby/waiting/failure_texts.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr qint64 slow_reply_ticks = 7;
constexpr qint64 too_slow_reply_ticks = 12;
constexpr double slow_polling_interval = 0.9;

/// Counts the tenths of a second that a request has been on its way. It reads the date and not the timeline,
/// which stands still while a scene loads and would count that time against the first reply.
class Timer {
public:
    explicit Timer(const Clock& clock) : clock_(clock), started_(clock.utc_now()) {}

    qint64 ticks() const { return std::chrono::milliseconds(started_.msecsTo(clock_.utc_now())) / 100ms; }

private:
    const Clock& clock_;
    QDateTime started_;
};

} // namespace

Routine CheckInPoll::Check_In() {
    waiting_for_players = true;
    while (waiting_for_players) {
        const Timer timer(platform().clock);
        const Payload payload = room_.payload();
        const Reply reply = co_await web().send(room_.endpoint, payload);
        if (!reply.failed) {
            read(reply, timer.ticks());
        }
        co_await wait(room_.pause);
    }
}

void CheckInPoll::read(const Reply& reply, qint64 response_time) {
    if (response_time >= too_slow_reply_ticks) {
        room_.show_error(u"Your Internet connection is too slow...please try again later..."_s);
    } else if (response_time >= slow_reply_ticks) {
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
