// The four seats of the pre-game room as the user sees them (RoomSeat.qml).
#pragma once

#include "lobby/pregame_room/room_state.h"
#include "platform/scene/controller.h"

namespace meldhaven {

class AvatarPicture;

class RoomSeats : public Component {
public:
    /// Shows the user from the stored name and picture, and the other seats empty.
    explicit RoomSeats(Scene& scene);

    /// Redraws the three other seats.
    void display_players(const RoomState& room);
    void place(const PerSeat<QPointF>& positions, double scale);

    /// What a seat's panel shows now.
    QString picture(LocalSeat seat) const;
    QString name(LocalSeat seat) const { return panels_[seat].name->text(); }

private:
    struct Panel {
        SceneObject* object = nullptr;
        Widget* name = nullptr;
        AvatarPicture* picture = nullptr;
        /// Remembered so that a picture is not fetched again with every reply.
        int avatar_id = 0;

        void show_name(const QString& text, std::array<int, 3> font_sizes) const;
        void show_player(const PlayerClass& player);
        void show_empty();
    };

    PerSeat<Panel> panels_;
};

} // namespace meldhaven
