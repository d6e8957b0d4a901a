/*
 * Puts the players from the stored hand-over on their seats and later swaps in robots. Seating a
 * player writes the entry in state_.Players as well as the id, name and picture in use. A
 * replacement changes only the latter, and saves the old picture first, so the pop-ups can still
 * show who sat down.
 */
#include "online/seating.h"

#include "foundation/seat_records.h"
#include "online/online_game.h"

namespace meldhaven::online {
namespace {

// With 0.1 s for each wait, the table is held up for 0.8 s at most.
constexpr int most_avatar_waits = 8;

// A name of 7 characters gets 26, one of 8 or 9 gets 23, and a longer one 20.
double name_font_size(const QString& name) {
    return name.size() < 8 ? 26 : name.size() < 10 ? 23 : 20;
}

// Robot ids start at 1 and sprites at 0, so id 1 has sprite 0.
bool is_robot_id(int user_id) {
    return robot_sprites().holds(user_id - 1);
}

// Unreadable records count as no players, which makes load_player_panels return false instead of
// throwing.
std::vector<PlayerClass> stored_players(const Preferences& prefs) {
    try {
        return read_seat_records(prefs.get_string("Players"));
    } catch (const ParseError&) {
        return {};
    }
}

} // namespace

bool Seating::load_player_panels() {
    const auto my_position = server_seat(prefs().get_int("my_position"));
    state_.my_position = my_position.value_or(ServerSeat::first);

    PerSeat<bool> taken;
    for (const PlayerClass& player : stored_players(prefs())) {
        const LocalSeat seat = local_seat(player.local_position).value_or(LocalSeat::opponent2);
        seat_player(seat, player);
        taken[seat] = true;
    }
    view_.scoreboard.show_team_name();
    // Seats are checked, not records: four records of which two share a seat leave another seat
    // empty and give false. So does a missing position, despite the fallback to the first seat.
    return my_position && std::ranges::all_of(taken, std::identity());
}

void Seating::seat_player(LocalSeat seat, const PlayerClass& player) {
    state_.Players[seat] = player;
    state_.user_ids[seat] = player.user_id;
    state_.names[seat] = player.display_name;
    if (seat != LocalSeat::user) {
        view_.seats[seat].PlayerName.set_font_size(name_font_size(player.display_name));
    }
    if (seat != LocalSeat::user && is_robot_id(player.user_id)) {
        show_robot(seat, player.user_id);
    } else {
        view_.seats[seat].picture.show_avatar(player.avatar_id);
    }
}

void Seating::show_robot(LocalSeat seat, int bot_id) {
    view_.seats[seat].picture.show_picture(robot_sprites()[bot_id - 1]);
}

bool Seating::avatars_loaded() const {
    return std::ranges::all_of(all_seats,
                               [this](LocalSeat seat) { return view_.seats[seat].picture.loaded(); });
}

// Ends early once all four pictures are there, and gives up quietly otherwise.
Routine Seating::wait_for_avatars() const {
    for (int waits = 0; waits < most_avatar_waits && !avatars_loaded(); ++waits) {
        co_await wait(0.1s);
    }
}

void Seating::replace_bot(LocalSeat seat, int bot_id, const QString& name) {
    // The service repeats a replacement to wake a bot master, and the user's own removal comes by the pulse.
    if (seat == LocalSeat::user || state_.user_ids[seat] == bot_id) {
        return;
    }
    // This must come before show_robot changes the picture. If the seat was replaced before,
    // kept_picture returns the one already saved, so the first player's picture survives a second
    // robot.
    departed_pictures_[seat] = kept_picture(seat);
    const QString departed_name = std::exchange(state_.names[seat], name);
    state_.user_ids[seat] = bot_id;
    view_.seats[seat].PlayerName.set_font_size(name_font_size(name));
    view_.seats.show_name(seat);
    view_.scoreboard.show_team_name();
    if (is_robot_id(bot_id)) {
        show_robot(seat, bot_id);
    }
    // Comes last because the notice reads the robot's name and picture from the seat.
    game_.popups.show_bot_message(seat, departed_name);
}

QString Seating::kept_picture(LocalSeat seat) const {
    return departed_pictures_[seat].value_or(view_.seats.picture(seat));
}

} // namespace meldhaven::online
