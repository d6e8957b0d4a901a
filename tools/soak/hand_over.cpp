/*
 * Creates a game through the service's own endpoints, fills its four seats, starts it, and stores
 * the result in the preferences of each app. Every request after the first needs the id or the
 * code that it returned. The preferences are written last, so a refused request throws before any
 * app has been touched.
 */
#include "soak/hand_over.h"

#include "foundation/player_list.h"
#include "foundation/seat_records.h"
#include "rules/rules_wire.h"
#include "support/test_app.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

QString ask(World& world, const QString& endpoint, const Payload& payload) {
    QString reply = world.ask(endpoint, payload);
    // Both fields must be non-zero for a refusal; a zero in either one lets the reply through.
    if (Common::get_xml_int(reply, "error") != 0 && Common::get_xml_int(reply, "e") != 0) {
        throw std::runtime_error("the service refused " + endpoint.toStdString());
    }
    return reply;
}

int user_id(const TestApp& app) {
    return app.prefs.get_int("User_ID");
}

// The list is taken by value because local positions depend on who is looking: each app stores its
// own version, seen from its seat. Each player's table position must be a valid seat, as the
// result is used unchecked.
void store_hand_over(TestApp& app, ServerSeat seat, std::vector<PlayerClass> players) {
    for (PlayerClass& player : players) {
        player.local_position = seat_number(to_local(*server_seat(player.server_table_position), seat));
    }
    app.prefs.set_int("my_position", seat_number(seat));
    app.prefs.set_string("Players", write_seat_records(players));
    app.prefs.set_float("polling_interval", 0.45);
}

} // namespace

int hand_over_game(World& world, const PerServerSeat<TestApp*>& apps, const GameRules& rules) {
    const TestApp& host = *apps[ServerSeat::first];
    Payload new_game = Payload().add("version", Common::Get_Version()).add("user_id", user_id(host));
    const QString created = ask(world, u"new_game.php"_s, add_rules(new_game, rules));
    const int game_id = Common::get_xml_int(created, "game_id");
    const QString code = Common::get_xml_data(created, "game_code");

    // Newcomers take the lowest free seat, so the seats are filled in order.
    for (const ServerSeat seat : all_server_seats) {
        if (apps[seat]) {
            // The host joins like everyone else, and as the first in the loop gets the first seat.
            ask(world, u"join_game.php"_s,
                Payload()
                    .add("version", Common::Get_Version())
                    .add("user_id", user_id(*apps[seat]))
                    .add("game_code", code));
        } else {
            // A robot is told its seat by number, which keeps the next newcomer from taking it.
            ask(world, u"send_add_bot.php"_s,
                Payload().add("game_id", game_id).add("pos", seat_number(seat)));
        }
    }
    ask(world, u"start_game.php"_s, Payload().add("game_id", game_id));

    // Asked once, in the host's name, after all seats are filled; the same list then serves every
    // app.
    const QString room =
        ask(world, u"pregame_check_in.php"_s, Payload().add("g", game_id).add("u", user_id(host)));
    const std::vector<PlayerClass> players =
        read_player_list(Common::get_xml_data(room, "ps"), PlayerList::seats);
    for (const ServerSeat seat : all_server_seats) {
        if (TestApp* app = apps[seat]) {
            app->prefs.set_int("game_id", game_id);
            app->prefs.set_string("game_code", code);
            store_hand_over(*app, seat, players);
        }
    }
    return game_id;
}

} // namespace meldhaven
