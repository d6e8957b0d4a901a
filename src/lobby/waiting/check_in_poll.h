// The timed check-in of the two waiting rooms. It asks one request at a time and times every reply, so that
// a connection too slow to play on is found out before the game and not during it.
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class CheckInPoll : public Component {
public:
    struct Room {
        QString endpoint;
        /// From one reply to the next request.
        Seconds pause;
        /// In seconds; what `polling_interval` gives until a reply has been slow.
        double usual_interval;
        std::function<Payload()> payload;
        /// Gets every reply that came in time and reports no error.
        std::function<void(const Reply&)> handle_response;
        /// Must call `stop`.
        std::function<void(const QString&)> show_error;
    };

    CheckInPoll(Scene& scene, Room room) : Component(scene), room_(std::move(room)) {}

    Routine Check_In();
    /// No further request goes out. One that is on its way is still read.
    void stop() { waiting_for_players = false; }

    /// How often the online table should poll over this connection, in seconds.
    double polling_interval() const;

private:
    void read(const Reply& reply, qint64 response_time);

    const Room room_;
    bool waiting_for_players = false;
    bool was_slow_ = false;
};

} // namespace meldhaven
