#include "lobby/waiting/known_players.h"

#include "foundation/player_list.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

void KnownPlayers::fetch(int user_id) {
    start(fetch_list(u"get_friends.php"_s, user_id, &friends_list));
    start(fetch_list(u"get_blocked.php"_s, user_id, &blocked_list));
}

Routine KnownPlayers::fetch_list(QString endpoint, int user_id, QSet<int>* list) {
    const Payload payload = Payload().add("u", user_id);
    const Reply reply = co_await web().send(endpoint, payload);
    for (const int id : read_player_ids(reply.text)) {
        list->insert(id);
    }
}

} // namespace meldhaven
