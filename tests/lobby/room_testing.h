// What the tests of the table list and the waiting rooms share.
#pragma once

#include "foundation/seat_records.h"
#include "support/blank_scenes.h"
#include "support/online_games.h"
#include "support/testing.h"

namespace meldhaven {

/// A logged-in app on which the screens beyond the rooms are blank.
struct RoomApp : TestApp {
    RoomApp(World& world, const QString& name)
        : TestApp(world, scenes_with_blank({"OnlineGame", "Login", "Profile"})), id(log_in_as(name)) {}

    /// From now on the endpoint's replies arrive that long after their requests left.
    void delay(const QString& endpoint, Seconds round_trip) {
        network.plan = [=](const SentRequest& sent) {
            return sent.endpoint == endpoint ? FakeNetwork::Journey{.there = 0s, .back = round_trip}
                                             : FakeNetwork::Journey{};
        };
    }

    /// Opens the scene and lets its first requests be answered.
    void visit(const QString& scene) {
        open(scene);
        wait(200ms);
    }

    /// Empty while the error pop-up is closed.
    QString error() { return texts("ErrorText").value(0); }

    const int id;
};

struct RoomTest : testing::Test {
    World world;
    RoomApp app{world, "Ann"};
};

/// A player in a check-in reply's list, whose record is 1200 rated, 7 won, 5 lost and 2 abandoned.
inline QString listed(int user_id, const QString& name, int seat, int avatar_id = 5) {
    return u"<u>%1</u><d>%2</d><a>%3</a><p>%4</p><r>1200</r><w>7</w><l>5</l><f>2</f>|"_s.arg(user_id)
        .arg(name)
        .arg(avatar_id)
        .arg(seat);
}

/// The saved seat records by local seat.
inline PerSeat<PlayerClass> seats_saved_by(const TestApp& app) {
    const std::vector<PlayerClass> players = read_seat_records(app.saved["Players"].toString());
    EXPECT_EQ(players.size(), 4u);
    PerSeat<PlayerClass> seats;
    for (const PlayerClass& player : players) {
        seats[local_seat(player.local_position).value()] = player;
    }
    return seats;
}

inline QStringList names_around(const TestApp& app) {
    QStringList names;
    for (const PlayerClass& player : seats_saved_by(app)) {
        names.append(player.display_name);
    }
    return names;
}

} // namespace meldhaven
