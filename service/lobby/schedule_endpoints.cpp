// Scheduling and cancelling games, and inviting people to them.
#include "foundation/game_code.h"
#include "service/call.h"
#include "service/lobby/public_tables.h"
#include "service/lobby/schedule.h"
#include "service/people/inbox.h"
#include "service/people/players.h"
#include "service/state.h"
#include "service/wire/records.h"
#include "service/wire/rules_text.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

// An unused friend slot carries this number, and read_invitees leaves it out.
constexpr int empty_slot = -1;

// The ranges of the single fields still let 31 April through, so the date as a whole is checked
// before it is converted. Date and time are taken as UTC. The limit for the repeat is the last
// value of Repeat, so a value added behind it has to be allowed here too.
Recurrence read_recurrence(const Fields& fields) {
    const QDate date(fields.number("year", 2000, 9000), fields.number("month", 1, 12),
                     fields.number("day", 1, 31));
    const QTime time(fields.number("hour", 0, 23), fields.number("minute", 0, 59));
    require(date.isValid());
    return {to_time(QDateTime(date, time, Qt::UTC)),
            Repeat(fields.number("repeat", 0, int(Repeat::monthly)))};
}

/// The app lets one friend fill several slots.
std::vector<int> read_invitees(const Fields& fields) {
    // Slots of 7, -1 and 7 give the single id 7, while three empty slots are refused.
    std::vector<int> ids;
    for (const char* tag : {"friend1", "friend2", "friend3"})
        if (const int id = fields.number(tag, empty_slot); id != empty_slot && !std::ranges::count(ids, id))
            ids.push_back(id);
    require(!ids.empty());
    return ids;
}

// Refuses the host, an unknown person and anybody at odds with the host. Both ways of inviting,
// with a new game and in place of a declined invitation, use it before they write.
void require_invitable(Database& db, int host_id, int user_id) {
    require(user_id != host_id && find_person(db, user_id) && !are_at_odds(db, host_id, user_id));
}

// Looks from both sides, since either game may be the one that repeats into the other. Take a
// weekly game planned from Monday the 1st at 20:00 and a single one on Monday the 15th at 20:00:
// the other game has no start on the 1st, but the planned one reaches the 15th after two weeks, so
// they clash. Starts must be equal; single games at 20:00 and 20:01 do not clash.
bool clashes(const Recurrence& planned, const ScheduledGame& other) {
    return other.recurrence.start_from(planned.first) == planned.first ||
           planned.start_from(other.next_start) == other.next_start;
}

// Draws codes until one is not in the table; the empty string only gets the loop going. It is
// called within the transaction that inserts the game, so that check and insert belong together.
QString unused_code(Call& call) {
    Random random = call.state.chance.fresh();
    QString code;
    while (code.isEmpty() || call.db.exists("SELECT 1 FROM scheduled_games WHERE code = ?", {code}))
        code = Common::rand_string(scheduled_code_length, random);
    return code;
}

QString game_record(Database& db, const ScheduledGame& game) {
    const PlayerClass host = known_person(db, game.host_id);
    Payload record;
    record.add("i", game.id).add("c", game.code).add("t", open_table_id(game.rules.double_deck));
    record.add("h", host.user_id).add("hd", host.display_name).add("ha", host.avatar_id);
    record.add("n", date_text(game.next_start)).add("r", int(game.recurrence.repeat));

    // The row order keeps each invitee in the same slot, because send_update_invite changes the
    // person in the existing row instead of adding one.
    const auto invitees =
        db.rows("SELECT id, name, avatar_id, status FROM invitations JOIN users ON id = user_id "
                "WHERE game_id = ? ORDER BY invitations.rowid",
                {game.id});
    QString text = record.text();
    std::size_t next = 0;
    for (const char* slot : {"p1", "p2", "p3"}) {
        Payload invitee;
        // A slot without an invitee is still written, with nothing in it. A friend chosen twice
        // has one row, so choices of 7, 7 and 9 fill p1 and p2 and leave p3 empty.
        if (next < invitees.size()) {
            const Row& row = invitees[next++];
            invitee.add("u", row.number(0))
                .add("d", row.text(1))
                .add("a", row.number(2))
                .add("is", row.number(3));
        }
        text += section(slot, invitee.text());
    }
    return text;
}

QString get_scheduled_games(Call& call) {
    const auto games = scheduled_games(call.db, call.user("u").user_id, call.now);
    QString reply = Payload().add("count", std::ssize(games)).text();
    for (const ScheduledGame& game : games)
        reply += list_item(game_record(call.db, game));
    return reply;
}

// Reads and checks everything before the first write, so a refused request leaves no trace.
QString send_scheduled_game(Call& call) {
    Database& db = call.db;
    const PlayerClass host = call.user();
    const GameRules rules = read_rules(call.fields);
    const Recurrence when = read_recurrence(call.fields);
    const std::vector<int> invitees = read_invitees(call.fields);
    // The time on the screen may pass while the host is still choosing friends.
    require(when.first > call.now - latecomers_time);
    for (const int user_id : invitees)
        require_invitable(db, host.user_id, user_id);
    // The list also holds games of other hosts that this host is invited to, so an unanswered
    // invitation blocks the time as well.
    for (const ScheduledGame& other : scheduled_games(db, host.user_id, call.now))
        require(!clashes(when, other), Code::slot_taken);

    // The game, its invitations and the inbox messages are written together. The returned id ties
    // the latter two to the game.
    db.transaction([&] {
        const int id =
            db.number("INSERT INTO scheduled_games (code, host_id, first_start, repeat, rules) "
                      "VALUES (?, ?, ?, ?, ?) RETURNING id",
                      {unused_code(call), host.user_id, when.first, int(when.repeat), rules_text(rules)});
        for (const int user_id : invitees) {
            db.run("INSERT INTO invitations (game_id, user_id) VALUES (?, ?)", {id, user_id});
            send_invitation(db, host, user_id, id, when.first, call.now);
        }
    });
    return {};
}

// The host's id in the condition is the permission check: for somebody else's game, or one that is
// gone, no row matches and the call is refused.
QString send_cancel_game(Call& call) {
    require(call.db.run("DELETE FROM scheduled_games WHERE id = ? AND host_id = ?",
                        {call.fields.id("sg_id"), call.user().user_id}) == 1);
    return {};
}

// The answer is a template argument because the endpoint table holds plain functions. The old
// status is not looked at, so a person may accept after declining.
template <Answer answer>
QString answer_invitation(Call& call) {
    require(call.db.run("UPDATE invitations SET status = ? WHERE game_id = ? AND user_id = ?",
                        {int(answer), call.fields.id("sg_id"), call.user().user_id}) == 1);
    return {};
}

/// Hands a declined invitation to somebody else, or to the same person once more.
QString send_update_invite(Call& call) {
    Database& db = call.db;
    const PlayerClass host = call.user();
    const int declined_id = call.fields.id("rid");
    const int user_id = call.fields.id("fid");
    // Going through this list rules out single games that started more than half an hour ago. It
    // includes games of other hosts, hence the check of the host below.
    const auto games = scheduled_games(db, host.user_id, call.now);
    const auto game = std::ranges::find(games, call.fields.id("sg_id"), &ScheduledGame::id);
    require(game != games.end() && game->host_id == host.user_id);
    require_invitable(db, host.user_id, user_id);

    db.transaction([&] {
        // IGNORE leaves the row alone when the person has another of the game's invitations.
        require(db.run("UPDATE OR IGNORE invitations SET user_id = ?, status = ? "
                       "WHERE game_id = ? AND user_id = ? AND status = ?",
                       {user_id, int(Answer::pending), game->id, declined_id, int(Answer::declined)}) == 1);
        // The old message has to go before the new one is sent. When the same person is invited
        // again, the other order would delete the fresh invitation too.
        db.run("DELETE FROM messages WHERE game_id = ? AND user_id = ?", {game->id, declined_id});
        send_invitation(db, host, user_id, game->id, game->next_start, call.now);
    });
    return {};
}

constexpr Endpoint endpoints[] = {
    {"get_scheduled_games.php", get_scheduled_games},
    {"send_scheduled_game.php", send_scheduled_game},
    {"send_cancel_game.php", send_cancel_game},
    {"send_accept_invite.php", answer_invitation<Answer::accepted>},
    {"send_decline_invite.php", answer_invitation<Answer::declined>},
    {"send_update_invite.php", send_update_invite},
};

} // namespace

Endpoints schedule_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
