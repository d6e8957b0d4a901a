// The room in front of a game: who sits where, and what they say while they wait.
#pragma once

#include "foundation/records.h"
#include "foundation/seats.h"
#include "service/wire/time.h"

namespace meldhaven::service {

/// Nobody says goodbye to a room. A person who stops checking in is no longer listed, and others may take
/// the seat; coming back gives the same seat if it is still free. Operations refuse what they cannot do.
class Room {
public:
    struct Chat {
        int id;
        int user_id;
        QString text;
    };

    /// The first seat is kept for the host, who alone can start a game among friends. 0 for no host.
    explicit Room(int host_id) : host_id_(host_id) {}

    bool has_started() const { return started_; }
    /// Whether the player has ever had a seat here.
    bool knows(int user_id) const;
    PerServerSeat<std::optional<PlayerClass>> listed(Time now) const;

    /// A robot is listed at once, a person on arrival.
    void reserve(const PlayerClass& player, ServerSeat seat);
    ServerSeat arrive(const PlayerClass& person, Time now);
    void add_robot(const PlayerClass& robot, ServerSeat seat, Time now);
    void remove_robot(int robot_id);

    struct Move {
        int user_id;
        ServerSeat to;
    };
    /// All of the moves or none.
    void change_seats(const std::vector<Move>& moves, Time now);

    /// From now on the four stay listed, however silent.
    PerServerSeat<PlayerClass> start(Time now);
    /// For another game: the robots keep their seats, and the people have to arrive again.
    void reopen();

    void say(int user_id, const QString& text);
    /// The oldest message above `last_id` from somebody else.
    const Chat* chat_for(int user_id, int last_id) const;

private:
    struct Member {
        PlayerClass player;
        ServerSeat seat;
        std::optional<Time> last_seen;
    };

    Member* find(int user_id);
    bool is_listed(const Member& member, Time now) const;
    bool is_free(ServerSeat seat, Time now) const;
    ServerSeat seat_for(int user_id, Time now);

    int host_id_;
    bool started_ = false;
    std::vector<Member> members_;
    std::vector<Chat> chat_;
};

} // namespace meldhaven::service
