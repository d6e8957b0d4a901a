/*
 * Fetches the user's friends and blocked users with two separate requests and merges the ids from
 * each reply into the matching set. The requests run side by side and may finish in either order,
 * since neither touches the other's set.
 */
#include "lobby/waiting/known_players.h"

#include "foundation/player_list.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Going through a set drops repeated ids, so merging an id that the user has already added leaves
// a single entry.
QSet<int> ids_in(const Reply& reply) {
    const std::vector<int> ids = read_player_ids(reply.text);
    return {ids.begin(), ids.end()};
}

} // namespace

void KnownPlayers::fetch(int user_id) {
    start(Get_Friends(user_id));
    start(Get_Blocked(user_id));
}

Routine KnownPlayers::Get_Friends(int user_id) {
    const Reply reply = co_await web().send(u"get_friends.php"_s, Payload().add("u", user_id));
    handle_friends_list(reply);
}

Routine KnownPlayers::Get_Blocked(int user_id) {
    const Reply reply = co_await web().send(u"get_blocked.php"_s, Payload().add("u", user_id));
    handle_block_list(reply);
}

// Both keep whoever the user has added while the request was on its way.
void KnownPlayers::handle_friends_list(const Reply& reply) {
    friends_list += ids_in(reply);
}

void KnownPlayers::handle_block_list(const Reply& reply) {
    blocked_list += ids_in(reply);
}

} // namespace meldhaven
