// Creating and joining games, and everything that is asked from the room in front of one.
#include "foundation/game_code.h"
#include "service/call.h"
#include "service/lobby/schedule.h"
#include "service/people/players.h"
#include "service/state.h"
#include "service/wire/records.h"
#include "service/wire/rules_text.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

constexpr int max_chat_length = 1000;

// Looking a game up also keeps it in memory and applies its table's time limits, so the game may
// finish during this very call.
Game& known_game(Call& call, const char* tag = "game_id") {
    Game* game = call.state.games.find(call.fields.id(tag), call.now);
    require(game);
    return *game;
}

/// The players of a matched game cannot rearrange it, or it might never fill again.
Room& room_to_arrange(Call& call) {
    Game& game = known_game(call);
    require(game.kind != GameKind::matched);
    return game.room;
}

QString read_code(const Call& call, int length) {
    const QString code = call.fields.line("game_code", length).toUpper();
    // The length is checked after the change to upper case, which can lengthen a text: "ß" becomes
    // "SS". A code that is too short is refused here.
    require(code.size() == length);
    return code;
}

QString unused_private_code(Call& call) {
    Random random = call.state.chance.fresh();
    // Starting from the public code makes the loop run at least once and keeps that code from
    // being given to a private game.
    QString code = public_game_code.toString();
    while (code == public_game_code || call.state.games.find_by_code(code, call.now))
        code = Common::rand_string(private_code_length, random);
    return code;
}

QString join(Game& game, const PlayerClass& user, Time now) {
    // The room would take back anybody who was a member at the start, so once the game runs the
    // table's seating decides. Whoever no longer has a seat there is refused, as is a stranger.
    require(!game.room.has_started() || game.table->seating().seat_of(user.user_id), Code::table_full);
    return Payload().add("position", seat_number(game.room.arrive(user, now))).add("game_id", game.id).text();
}

QString new_game(Call& call) {
    call.fields.require_current_version();
    const PlayerClass host = call.user();
    const GameRules rules = read_rules(call.fields);
    // The version, the host and the rules have been checked by now, so a refused request leaves no
    // empty game behind. Naming the host keeps the first seat, which join then gives out.
    Game& game = call.state.games.open(GameKind::among_friends, rules, unused_private_code(call),
                                       host.user_id, call.now);
    return join(game, host, call.now) + Payload().add("game_code", game.code).text();
}

QString join_game(Call& call) {
    call.fields.require_current_version();
    const PlayerClass user = call.user();
    Game* game = call.state.games.find_by_code(read_code(call, private_code_length), call.now);
    // A finished game among friends cannot be joined again, since offer_rematch reopens only
    // scheduled ones.
    require(game && !game->has_finished());
    return join(*game, user, call.now);
}

QString join_scheduled_game(Call& call) {
    call.fields.require_current_version();
    const PlayerClass user = call.user();
    // The code is looked up among this user's own scheduled games, so knowing a code is not enough
    // to join. The list needs a name because `plan` points into it.
    const auto scheduled = scheduled_games(call.db, user.user_id, call.now);
    const auto plan =
        std::ranges::find(scheduled, read_code(call, scheduled_code_length), &ScheduledGame::code);
    require(plan != scheduled.end());

    Games& games = call.state.games;
    Game* game = games.find_by_code(plan->code, call.now);
    // The first player to come opens the game in memory; the others find it by its code.
    if (!game)
        game = &games.open(GameKind::scheduled, plan->rules, plan->code, plan->host_id, call.now);
    // Must come before join, which would otherwise hold the user against the seating of the
    // finished game.
    game->offer_rematch();
    return join(*game, user, call.now);
}

QString chat_section(const Room::Chat* chat) {
    if (!chat)
        return {};
    return section("chat",
                   Payload().add("mid", chat->id).add("u", chat->user_id).add("text", chat->text).text());
}

QString seat_list(const Room& room, Time now) {
    const auto players = room.listed(now);
    QString list;
    for (const ServerSeat seat : all_server_seats)
        if (players[seat])
            list += list_item(player_record(*players[seat]).add("p", seat_number(seat)).text());
    return section("ps", list);
}

QString pregame_check_in(Call& call) {
    Game& game = known_game(call, "g");
    const PlayerClass user = call.user("u");
    require(game.room.knows(user.user_id));
    const bool wants_chat = call.fields.has("m");
    // Read before the room changes, so that a malformed number is refused without side effects.
    // With "m" at 0 the search starts at the oldest message; without "m" the reply has no chat at
    // all.
    const int last_chat = wants_chat ? call.fields.number("m", 0) : 0;

    // Reopening clears the time of every member, so it has to come before arrive, or this person
    // would drop off the list at once.
    game.offer_rematch();
    const ServerSeat seat = game.room.arrive(user, call.now);
    // Only now that the person has a seat here may the matchmaker forget the placement. For a game
    // that it did not form this does nothing.
    call.state.matchmaker.arrived(user.user_id, game.id);
    return Payload().add("s", game.room.has_started()).add("m", seat_number(seat)).text() +
           chat_section(wants_chat ? game.room.chat_for(user.user_id, last_chat) : nullptr) +
           seat_list(game.room, call.now);
}

QString start_game(Call& call) {
    // Refused while any of the four seats is without a listed player, or when all four are robots.
    call.state.games.start(known_game(call), call.now);
    return {};
}

QString send_add_bot(Call& call) {
    Room& room = room_to_arrange(call);
    const ServerSeat seat = call.fields.seat("pos");
    const auto sitter = room.listed(call.now)[seat];
    // A repeated request finds a robot in the seat and succeeds without adding another. If a
    // person is listed there, add_robot refuses.
    const bool is_repeat = sitter && sitter->is_robot();
    if (!is_repeat)
        room.add_robot(free_robot(call.db, [&](int id) { return room.knows(id); }), seat, call.now);
    return {};
}

QString send_remove_bot(Call& call) {
    // The upper limit matters because remove_robot erases whichever member has the id, robot or
    // not.
    room_to_arrange(call).remove_robot(call.fields.number("bot_id", 1, last_robot_id));
    return {};
}

QString change_positions(Call& call) {
    const Fields& fields = call.fields;
    // Both halves of a swap go in together, because change_seats looks for collisions only after
    // the last move. Sent one at a time, the first would land on an occupied seat and be refused.
    std::vector<Room::Move> moves{{fields.id("user1_id"), fields.seat("user1_pos")}};
    // A move to an empty seat names nobody to swap with.
    if (const int second_id = fields.number("user2_id", 0); second_id != 0)
        moves.push_back({second_id, fields.seat("user2_pos")});
    room_to_arrange(call).change_seats(moves, call.now);
    return {};
}

QString send_pg_chat(Call& call) {
    // Room::say refuses a sender who has never had a seat here, and everybody once the room's chat
    // is full.
    known_game(call).room.say(call.user().user_id, call.fields.text("chat", max_chat_length));
    return {};
}

constexpr Endpoint endpoints[] = {
    {"new_game.php", new_game},
    {"join_game.php", join_game},
    {"join_scheduled_game.php", join_scheduled_game},
    {"pregame_check_in.php", pregame_check_in, "e"},
    {"start_game.php", start_game},
    {"send_add_bot.php", send_add_bot},
    {"send_remove_bot.php", send_remove_bot},
    {"change_positions.php", change_positions},
    {"send_pg_chat.php", send_pg_chat},
};

} // namespace

Endpoints room_endpoints() {
    return endpoints;
}

} // namespace meldhaven::service
