/*
 * Writes messages into people's inboxes and answers the calls that list, mark and delete them.
 * Each sending function composes a message and hands it to one helper that inserts the row.
 * Listing turns the rows into records, newest first, and adds the site's address to the messages
 * that need it. Marking and deleting match on the owner as well as the message.
 */
#include "service/people/inbox.h"

#include "service/call.h"
#include "service/people/players.h"
#include "service/state.h"
#include "service/wire/records.h"

namespace meldhaven::service {
namespace {

// The numbers are stored with each message and sent to the app, so existing ones must keep their
// meaning.
enum class MessageType { plain = 1, site_link = 4, invitation = 5 };

// The reply uses these two numbers, while the table holds a yes-or-no flag; get_inbox translates.
constexpr int unread_status = 1;
constexpr int read_status = 2;

struct Message {
    MessageType type;
    int sender_id;
    QString subject;
    QString body;
    // Stays null for a message that belongs to no scheduled game.
    SqlValue game_id = nullptr;
};

void deliver(Database& db, int user_id, const Message& message, Time now) {
    db.run(
        "INSERT INTO messages (user_id, sender_id, type, subject, body, received, game_id) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {user_id, message.sender_id, int(message.type), message.subject, message.body, now, message.game_id});
}

QString get_inbox(Call& call) {
    QString list;
    // The join drops messages whose sender has no row in users. The welcome message therefore
    // depends on a row for service_user_id.
    for (const Row& row : call.db.rows(
             "SELECT messages.id, type, sender_id, avatar_id, name, subject, body, received, is_read "
             "FROM messages JOIN users ON users.id = sender_id WHERE user_id = ? ORDER BY messages.id DESC",
             {call.user("u").user_id})) {
        QString body = row.text(6);
        // The link is not stored, because the site's port may differ from run to run.
        if (MessageType(row.number(1)) == MessageType::site_link)
            body += section("url", call.state.options.site + u'/');
        Payload record;
        record.add("i", row.number(0)).add("t", row.number(1)).add("f", row.number(2));
        record.add("a", row.number(3)).add("d", row.text(4)).add("b", row.text(5));
        record.add("r", date_text(row.time(7))).add("s", row.number(8) ? read_status : unread_status);
        list += list_item(record.text() + section("m", body));
    }
    return list;
}

// Marking a message that is already read succeeds again, but somebody else's message matches no
// row and is refused.
QString send_read_inbox(Call& call) {
    require(call.db.run("UPDATE messages SET is_read = 1 WHERE user_id = ? AND id = ?",
                        {call.user().user_id, call.fields.id("i")}) == 1);
    return {};
}

QString send_delete_inbox(Call& call) {
    require(call.db.run("DELETE FROM messages WHERE user_id = ? AND id = ?",
                        {call.user().user_id, call.fields.id("i")}) == 1);
    return {};
}

constexpr Endpoint endpoints[] = {
    {"get_inbox.php", get_inbox},
    {"send_read_inbox.php", send_read_inbox},
    {"send_delete_inbox.php", send_delete_inbox},
};

} // namespace

void send_welcome(Database& db, int user_id, Time now) {
    deliver(db, user_id,
            {MessageType::site_link, service_user_id, u"Welcome!"_s,
             u"Welcome to Meldhaven! Pick a table, or schedule a game with your friends."_s},
            now);
}

void send_friend_notice(Database& db, const PlayerClass& sender, int user_id, Time now) {
    deliver(db, user_id,
            {MessageType::plain, sender.user_id, u"New friend"_s,
             u"%1 added you as a friend."_s.arg(sender.display_name)},
            now);
}

// The game's id is stored twice: in the body for the app, and in its own column, by which
// send_update_invite finds and removes the message of a declined invitation. The date is the start
// as known when sending and is not updated later.
void send_invitation(Database& db, const PlayerClass& host, int user_id, int game_id, Time start, Time now) {
    const QString body = u"%1 invited you to a game."_s.arg(host.display_name) +
                         Payload().add("sg", game_id).add("dt", date_text(start)).text();
    deliver(db, user_id, {MessageType::invitation, host.user_id, u"Game invitation"_s, body, game_id}, now);
}

int unread_count(Database& db, int user_id) {
    return db.number("SELECT count(*) FROM messages WHERE user_id = ? AND NOT is_read", {user_id});
}

Endpoints inbox_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
