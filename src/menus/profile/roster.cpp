/*
 * Keeps a list of players and swaps its rows for a notice when there are none. Changing the
 * players redraws nothing, so the owner has to call show afterwards.
 */
#include "menus/profile/roster.h"

#include "platform/scene/widget.h"

#include <algorithm>

namespace meldhaven {

// The pointer leads into the vector: do not keep it past a change to players.
const PlayerClass* Roster::find(int user_id) const {
    const auto found = std::ranges::find(players, user_id, &PlayerClass::user_id);
    return found == players.end() ? nullptr : &*found;
}

void Roster::add(const PlayerClass& player) {
    if (!find(player.user_id)) {
        players.push_back(player);
    }
}

void Roster::remove(int user_id) {
    std::erase_if(players, [=](const PlayerClass& player) { return player.user_id == user_id; });
}

void Roster::show(const Rows& rows, const QString& when_empty) {
    rows_.set_rows(rows);
    if (rows.isEmpty()) {
        show_notice(when_empty);
    } else {
        notice_.hide();
    }
}

void Roster::show_notice(const QString& text) {
    notice_.set_text(text);
    notice_.show();
}

} // namespace meldhaven
