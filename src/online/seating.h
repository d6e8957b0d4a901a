// Who sits where: the players as the waiting room handed them over, and robots that take their places.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class Seating : public TablePart {
public:
    using TablePart::TablePart;

    /// False when the hand-over does not name a player for every seat.
    bool load_player_panels();
    /// Gives pictures that are still on their way a moment to arrive.
    Routine wait_for_avatars() const;

    void replace_bot(LocalSeat seat, int bot_id, const QString& name);
    /// The picture of the player who sat down there, even if a robot has the seat now.
    QString kept_picture(LocalSeat seat) const;

private:
    bool avatars_loaded() const;
    void seat_player(LocalSeat seat, const PlayerClass& player);
    void show_robot(LocalSeat seat, int bot_id);

    PerSeat<std::optional<QString>> departed_pictures_;
};

} // namespace meldhaven::online
