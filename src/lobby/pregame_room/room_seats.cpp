/*
 * Draws the four seat panels, indexed by local seat. The constructor looks up each panel's parts
 * once and keeps pointers to them, so the other methods depend on it having filled panels_. The
 * user's own panel is drawn there from the preferences and not touched by display_players, which
 * redraws only the others from the room state.
 */
#include "lobby/pregame_room/room_seats.h"

#include "ui/account.h"
#include "ui/avatar_picture.h"
#include "ui/bands.h"
#include "ui/holders.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Indexed by local seat, so the order must match that of LocalSeat.
constexpr PerSeat<const char*> panel_names{{"Player", "Opponent1", "Partner", "Opponent2"}};
constexpr std::array other_seats{LocalSeat::opponent1, LocalSeat::partner, LocalSeat::opponent2};
constexpr std::array own_name_fonts{16, 13, 12};
constexpr std::array other_name_fonts{14, 12, 11};

} // namespace

RoomSeats::RoomSeats(Scene& scene) : Component(scene) {
    const SceneObject& seats = find("Seats");
    for (const LocalSeat seat : all_seats) {
        SceneObject& object = seats.find(QString::fromUtf8(panel_names[seat]));
        panels_[seat] = {&object, &object.find<Widget>(u"kelpra/Text"_s), &picture_of(object)};
    }
    for (const LocalSeat seat : other_seats) {
        panels_[seat].show_empty();
    }
    const Panel& own = panels_[LocalSeat::user];
    own.show_name(stored_player_name(prefs()), own_name_fonts);
    own.picture->show_avatar(prefs().get_int("avatar_index"));
}

void RoomSeats::display_players(const RoomState& room) {
    for (const LocalSeat seat : other_seats) {
        if (const PlayerClass* player = room.player_at(seat)) {
            panels_[seat].show_player(*player);
        } else {
            panels_[seat].show_empty();
        }
    }
    // Tells the scene whether this user may arrange the seats.
    find("Seats").set("arranging", room.hosts_friends());
}

void RoomSeats::place(const PerSeat<QPointF>& positions, double scale) {
    for (const LocalSeat seat : all_seats) {
        panels_[seat].object->set_anchored_position(positions[seat]);
        panels_[seat].object->set_scale(scale);
    }
}

QString RoomSeats::picture(LocalSeat seat) const {
    return panels_[seat].picture->source();
}

void RoomSeats::Panel::show_name(const QString& text, std::array<int, 3> font_sizes) const {
    name->set_text(text);
    name->set_font_size(name_font_size(text, font_sizes));
}

void RoomSeats::Panel::show_player(const PlayerClass& player) {
    show_name(player.display_name, other_name_fonts);
    object->set("taken", true);
    // Stores the new id and compares the old one in a single step: 5 after 5 returns here, while 8
    // after 5 goes on to draw.
    if (std::exchange(avatar_id, player.avatar_id) == player.avatar_id) {
        return;
    }
    // Robots have the lowest user ids, counted from 1, so user 1 gets sprite 0. An uploaded avatar
    // takes precedence over the sprite.
    if (player.avatar_id < first_uploaded_avatar && robot_sprites().holds(player.user_id - 1)) {
        picture->show_picture(robot_sprites()[player.user_id - 1]);
    } else {
        picture->show_avatar(player.avatar_id);
    }
}

void RoomSeats::Panel::show_empty() {
    name->set_text(u"Waiting..."_s);
    name->set_font_size(other_name_fonts.front());
    object->set("taken", false);
    // Forgets the last occupant, so that a newcomer with the same nonzero avatar id is drawn and
    // not taken for unchanged.
    avatar_id = 0;
    picture->show_avatar(0);
}

} // namespace meldhaven
