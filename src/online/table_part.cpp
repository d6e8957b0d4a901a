/*
 * Ties each part to the game's one state and view, and turns server seats in replies into seats as
 * the user sees them.
 */
#include "online/table_part.h"

#include "online/online_game.h"

namespace meldhaven::online {

TablePart::TablePart(Scene& scene, OnlineGame& game)
    : Component(scene), game_(game), state_(game.state), view_(game.view) {}

LocalSeat TablePart::seat_in(QStringView reply, QAnyStringView tag) const {
    return read_seat(reply, tag, state_.my_position);
}

} // namespace meldhaven::online
