// The table list, and waiting at a public table for a game to form.
#include "service/lobby/public_tables.h"

#include "service/call.h"
#include "service/people/results.h"
#include "service/state.h"
#include "service/wire/records.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

// Values of "s" in the reply to a check-in: 1 comes with the list of people waiting, 2 with the
// game and the seat.
constexpr int still_waiting = 1;
constexpr int game_formed = 2;

// The reference points into a constant array, so it stays valid after the call. An unknown id is
// refused.
const PublicTable& known_table(int id) {
    const auto table = std::ranges::find(public_tables, id, &PublicTable::id);
    require(table != public_tables.end());
    return *table;
}

// The limits themselves still pass: at a table asking for 1100, 25 and 2, a rating of 1100 with
// trend 25 and 2 abandoned games gets in, and a third abandoned game keeps the person out. A
// min_trend of 0 skips the comparison, so that a trend below 0 passes as well.
bool admits(const PublicTable& table, const PlayerClass& person, int recently_abandoned) {
    return person.rating >= table.min_rating && recently_abandoned <= table.max_recent_abandons &&
           (table.min_trend == 0 || person.trend >= table.min_trend);
}

QString table_record(const PublicTable& table, int waiting) {
    return Payload()
        .add("tid", table.id)
        .add("waiting", waiting)
        .add("desc", table.title)
        .add("min_rat", table.min_rating)
        .add("rec_aband", table.max_recent_abandons)
        .add("min_trend", table.min_trend)
        .add("trump_mar", table.rules.trump_marriage)
        .add("b2w", table.rules.bidtowinOn)
        .add("min_trick", table.rules.min_trick_points)
        .add("min_bid", table.rules.min_bid)
        .add("bid_inc", table.rules.bid_increment)
        .add("p2w", table.rules.points_to_win)
        .add("ww", int(table.rules.which_winner))
        .add("mth", int(table.rules.must_throw_higher))
        .text();
}

QString get_select_table(Call& call) {
    const PlayerClass user = call.user("u");
    // These are the three values that admits compares with the limits in each table's record.
    QString reply = Payload()
                        .add("rating", user.rating)
                        .add("ra", recent_abandons(call.db, user.user_id, call.now))
                        .add("trend", user.trend)
                        .text();
    for (const PublicTable& table : public_tables)
        reply += list_item(table_record(table, int(call.state.matchmaker.waiting(table, call.now).size())));
    return reply;
}

QString enter_table(Call& call) {
    call.fields.require_current_version();
    const PublicTable& table = known_table(call.fields.id("tb_id"));
    const PlayerClass user = call.logged_in_user(Code::session_refused);
    require(admits(table, user, recent_abandons(call.db, user.user_id, call.now)));
    // Entering gives up a wait at any other table, so it comes after the checks: a refused person
    // keeps the old place.
    call.state.matchmaker.enter(table, user, call.now);
    return {};
}

QString waiting_check_in(Call& call) {
    const PublicTable& table = known_table(call.fields.id("t"));
    Matchmaker& matchmaker = call.state.matchmaker;
    // Asking can itself form the game, so the reply may carry a placement at the very check-in
    // that completes the company. The table's limits are not checked again here.
    if (const auto place = matchmaker.check_in(table, call.user("u").user_id, call.now))
        return Payload()
            .add("s", game_formed)
            .add("game_id", place->game_id)
            .add("pos", seat_number(place->seat))
            .text();

    // The asker is in this list too, having just been marked as seen. Seats are dealt only when a
    // game forms, so "p" is 0 for everybody.
    QString list;
    for (const PlayerClass& person : matchmaker.waiting(table, call.now))
        list += list_item(player_record(person).add("p", 0).text());
    return Payload().add("s", still_waiting).text() + section("ps", list);
}

constexpr Endpoint endpoints[] = {
    {"get_select_table.php", get_select_table},
    {"enter_table.php", enter_table},
    {"waiting_check_in.php", waiting_check_in, "e"},
};

} // namespace

Endpoints public_table_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
