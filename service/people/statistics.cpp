// What the statistics screen asks: a person's standing, best hands, the leaders, and penalty appeals.
#include "service/call.h"
#include "service/people/players.h"
#include "service/people/results.h"
#include "service/state.h"
#include "service/wire/records.h"

namespace meldhaven::service {
namespace {

constexpr int leaders_listed = 10;
constexpr int max_appeal_length = 4000;
constexpr int max_reason_code = 99;

// Shared by get_user_stats and todays_best_hand, which append their own fields.
Payload standing(const PlayerClass& player) {
    return Payload()
        .add("rating", player.rating)
        .add("wins", player.wins)
        .add("losses", player.losses)
        .add("trend", player.trend)
        .add("abandoned", player.abandoned);
}

/// From a row that starts with the points, the cards and the table.
Payload best_hand(const Row& row) {
    // Both queries on best_hands must select these three columns first. The user_id that
    // todays_best_hand adds as a fourth is not read here.
    return Payload().add("points", row.number(0)).add("hand", row.text(1)).add("tb_id", row.number(2));
}

QString get_user_stats(Call& call) {
    const PlayerClass user = call.user("u");
    // `penalties` covers the last seven days, while `abandoned` in the standing is the total.
    return standing(user).add("penalties", recent_abandons(call.db, user.user_id, call.now)).text();
}

QString get_best_hand(Call& call) {
    // Looks across all days. Of equal hands the lower rowid wins, which is the one stored earlier.
    const auto row = call.db.row("SELECT points, cards, table_id FROM best_hands WHERE user_id = ? ORDER BY "
                                 "points DESC, rowid LIMIT 1",
                                 {call.user("u").user_id});
    // Without any hand the same three fields are sent, as zeros and an empty text.
    return (row ? best_hand(*row) : Payload().add("points", 0).add("hand", "").add("tb_id", 0)).text();
}

QString todays_best_hand(Call& call) {
    const auto row = call.db.row("SELECT points, cards, table_id, user_id FROM best_hands WHERE day = ? "
                                 "ORDER BY points DESC, rowid LIMIT 1",
                                 {start_of_day(call.now)});
    // No hand yet today gives an empty text, and get_leaders still sends the section.
    if (!row)
        return {};
    // record_hand stores hands for people only, and deleting an account deletes its hands, so the
    // holder can be looked up here.
    const PlayerClass player = known_person(call.db, row->number(3));
    Payload holder = standing(player);
    holder.add("uid", player.user_id).add("aid", player.avatar_id).add("dname", player.display_name);
    return holder.text() + best_hand(*row).text() + call.state.presence.marks(player.user_id, call.now);
}

// `sql` must start with the columns of `players`, for read_player, and take the limit as its one
// parameter.
QString leader_list(Call& call, const char* sql) {
    QString list;
    for (const Row& row : call.db.rows(sql, {leaders_listed})) {
        const PlayerClass player = read_player(row);
        // The marks go inside the list item, right after the player's record.
        list += list_item(player_record(player).add("q", player.trend).text() +
                          call.state.presence.marks(player.user_id, call.now));
    }
    return list;
}

QString get_leaders(Call& call) {
    // Asking for a finished game keeps out new accounts at the starting rating, and the robots,
    // whose wins and losses stay 0.
    const char* top_rated = "SELECT * FROM players WHERE wins + losses > 0 ORDER BY rating DESC, id LIMIT ?";
    // A trend of -1 stands for fewer than 50 finished games, so such players are left out. Ties go
    // to the lower id.
    const char* top_trend = "SELECT * FROM players WHERE trend >= 0 ORDER BY trend DESC, id LIMIT ?";
    return section("tbh", todays_best_hand(call)) + section("top_rated", leader_list(call, top_rated)) +
           section("top_trend", leader_list(call, top_trend));
}

/// An appeal is only kept, for whoever runs the service to read.
QString send_appeal(Call& call) {
    // The insert names no columns, so the values must follow the order in the table `appeals`.
    call.db.run("INSERT INTO appeals VALUES (?, ?, ?, ?)",
                {call.user().user_id, call.fields.number("reason_code", 0, max_reason_code),
                 call.fields.text("reason_text", max_appeal_length), call.now});
    return {};
}

// An endpoint that is not signed gets an empty payload, so get_leaders must do without a user or
// fields from the call.
constexpr Endpoint endpoints[] = {
    {"get_user_stats.php", get_user_stats},
    {"get_best_hand.php", get_best_hand},
    {.name = "get_leaders.php", .answer = get_leaders, .is_signed = false},
    {"send_appeal.php", send_appeal},
};

} // namespace

// find_endpoint keeps pointers to these entries, so the array has to live as long as the program.
Endpoints statistics_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
