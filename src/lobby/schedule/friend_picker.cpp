/*
 * Fetches the user's friends and turns a tapped row into a player record. Get_Friends fills
 * Friends from the reply, and select_friend later searches it by id.
 */
#include "lobby/schedule/friend_picker.h"

#include "foundation/player_list.h"
#include "ui/panels/player_row.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {

FriendPicker::FriendPicker(Scene& scene, std::function<void(const PlayerClass&)> chosen)
    : Component(scene), chosen_(std::move(chosen)) {
    bind("select_friend", [this](int friend_id) { select_friend(friend_id); });
}

Routine FriendPicker::Get_Friends(int user_id) {
    const Reply reply = co_await web().send(u"get_friends.php"_s, Payload().add("u", user_id));
    // A failed request leaves the list as it was, without a notice.
    if (reply.failed) {
        co_return;
    }
    if (reply.error() != 0) {
        list_.show_notice(u"Error retrieving friends..."_s);
    } else {
        handle_friends_list(reply.text);
    }
}

void FriendPicker::handle_friends_list(const QString& xml) {
    Friends = read_player_list(xml, PlayerList::friends);
    // Rows may be ordered differently from Friends, so taps are matched by id and not by position.
    list_.show_rows(player_rows(online_first(Friends)), u"You haven't added any friends"_s);
}

// The panel closes even for an id that is not in Friends; chosen_ is then not called.
void FriendPicker::select_friend(int friend_id) {
    FriendPanel.hide();
    if (const auto found = std::ranges::find(Friends, friend_id, &PlayerClass::user_id);
        found != Friends.end()) {
        chosen_(*found);
    }
}

} // namespace meldhaven
