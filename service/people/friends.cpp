// Friends, blocked users and the player search. A friendship is one-sided and needs no consent.
#include "service/call.h"
#include "service/people/inbox.h"
#include "service/people/players.h"
#include "service/state.h"
#include "service/wire/records.h"

namespace meldhaven::service {
namespace {

// This and the limit on blocked users are compared with a count that already includes the new row.
constexpr int max_friends = 400;
constexpr int max_blocked = 100;
constexpr int new_friends_a_day = 20;
constexpr int max_search_length = 64;
constexpr int max_search_results = 50;

// The rows must have the columns of players, in their order, because read_player takes them apart.
// Presence is not in the database and is added from the shared state.
QString player_list(const Call& call, const std::vector<Row>& rows) {
    QString list;
    for (const Row& row : rows) {
        const PlayerClass player = read_player(row);
        list += list_item(player_record(player).text() + call.state.presence.marks(player.user_id, call.now));
    }
    return list;
}

// Reads the other person's id from the given field and refuses the user's own. Adding, removing,
// blocking and unblocking all go through it.
int other_person(Call& call, const char* tag, int user_id) {
    const int other_id = known_person(call.db, call.fields.id(tag)).user_id;
    require(other_id != user_id);
    return other_id;
}

QString get_friends(Call& call) {
    return player_list(call, call.db.rows("SELECT players.* FROM friends JOIN players ON id = friend_id "
                                          "WHERE user_id = ? ORDER BY folded_name, id",
                                          {call.user("u").user_id}));
}

QString get_blocked(Call& call) {
    return player_list(call, call.db.rows("SELECT players.* FROM blocks JOIN players ON id = blocked_id "
                                          "WHERE user_id = ? ORDER BY folded_name, id",
                                          {call.user("u").user_id}));
}

// Both sides are case-folded, because instr distinguishes case. It returns the position counted
// from 1, or 0 for no match, so it serves as filter and as order: a search for "an" lists Anna, at
// 1, before Joanna, at 3. A percent sign has no special meaning, unlike with LIKE.
QString send_search(Call& call) {
    const QString wanted = call.fields.line("q", max_search_length).toCaseFolded();
    return player_list(call, call.db.rows("SELECT * FROM players WHERE is_person AND instr(folded_name, ?1) "
                                          "ORDER BY instr(folded_name, ?1), folded_name, id LIMIT ?2",
                                          {wanted, max_search_results}));
}

QString send_add_friend(Call& call) {
    const PlayerClass user = call.logged_in_user();
    const int friend_id = other_person(call, "friend_id", user.user_id);
    Database& db = call.db;
    // The limits are checked after the inserts and rely on the transaction to undo them when a
    // check throws.
    db.transaction([&] {
        // Somebody who is already a friend adds no row. The call still succeeds, but sends no
        // second notice and does not count towards the day.
        if (db.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {user.user_id, friend_id}) == 0)
            return;
        require(db.number("SELECT count(*) FROM friends WHERE user_id = ?", {user.user_id}) <= max_friends);
        // One row per user and day holds the count, starting at 1. The twentieth new friend passes
        // and the next one is refused. Removing a friend does not lower the count.
        const int added_today = db.number("INSERT INTO friends_added VALUES (?, ?, 1) "
                                          "ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
                                          {user.user_id, start_of_day(call.now)});
        require(added_today <= new_friends_a_day, Code::daily_limit);
        // The friendship stands even when the two are at odds; just the notice is withheld.
        if (!are_at_odds(db, user.user_id, friend_id))
            send_friend_notice(db, user, friend_id, call.now);
    });
    return {};
}

// The number of deleted rows is not checked, so removing somebody who is not on the list succeeds
// as well. The same goes for send_remove_block.
QString send_remove_friend(Call& call) {
    const int user_id = call.logged_in_user().user_id;
    call.db.run("DELETE FROM friends WHERE user_id = ? AND friend_id = ?",
                {user_id, other_person(call, "friend_id", user_id)});
    return {};
}

QString send_block_user(Call& call) {
    const int user_id = call.logged_in_user().user_id;
    const int blocked_id = other_person(call, "block_id", user_id);
    call.db.transaction([&] {
        // Blocking somebody twice changes nothing and is no error. An existing friendship stays in
        // its table.
        call.db.run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {user_id, blocked_id});
        require(call.db.number("SELECT count(*) FROM blocks WHERE user_id = ?", {user_id}) <= max_blocked);
    });
    return {};
}

QString send_remove_block(Call& call) {
    const int user_id = call.logged_in_user().user_id;
    call.db.run("DELETE FROM blocks WHERE user_id = ? AND blocked_id = ?",
                {user_id, other_person(call, "block_id", user_id)});
    return {};
}

constexpr Endpoint endpoints[] = {
    {"get_friends.php", get_friends},
    {"get_blocked.php", get_blocked},
    {"send_search.php", send_search},
    {"send_add_friend.php", send_add_friend},
    {"send_remove_friend.php", send_remove_friend},
    {"send_block_user.php", send_block_user},
    {"send_remove_block.php", send_remove_block},
};

} // namespace

Endpoints friend_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
