/*
 * Keeps the games in a map by id and takes each from room to table. A game opens with a room only,
 * start turns the full room into a table, and offer_rematch reopens the room once a scheduled game
 * has ended. No timer runs here: time limits take effect when a call such as find or tidy hands a
 * table the current time.
 */
#include "service/lobby/games.h"

#include "service/store/database.h"

namespace meldhaven::service {
namespace {

constexpr auto tidy_interval = 1s;
constexpr auto unused_before_forgetting = 30min;

} // namespace

void Game::offer_rematch() {
    if (kind != GameKind::scheduled || !has_finished())
        return;
    // After this has_finished is false, so further calls do nothing until the next game has ended.
    room.reopen();
    for (const LocalSeat seat : all_seats)
        room.reserve(table->seating().player(seat), to_server(seat, service_view));
}

Game& Games::open(GameKind kind, const GameRules& rules, const QString& code, int host_id, Time now) {
    const int id = db_.number("UPDATE last_game SET id = id + 1 RETURNING id");
    // A std::map keeps its elements in place, so the returned reference survives later insertions.
    return games_.emplace(id, Game{id, kind, rules, code, Room(host_id), nullptr, now}).first->second;
}

void Games::start(Game& game, Time now) {
    if (!game.room.has_started())
        game.table = std::make_unique<Table>(game.rules, game.room.start(now), db_, chance_, now);
}

Game* Games::find(int id, Time now) {
    const auto found = games_.find(id);
    if (found == games_.end())
        return nullptr;
    Game& game = found->second;
    game.last_used = now;
    if (game.table)
        game.table->keep_time(now);
    return &game;
}

Game* Games::find_by_code(const QString& code, Time now) {
    for (const auto& [id, game] : games_)
        if (game.code == code)
            return find(id, now);
    return nullptr;
}

void Games::quit(int user_id, Time now) {
    for (auto& [id, game] : games_)
        if (game.table)
            game.table->quit(user_id, now);
}

void Games::tidy(Time now) {
    if (now < next_tidy_)
        return;
    next_tidy_ = now + tidy_interval;
    for (auto& [id, game] : games_)
        if (game.table)
            game.table->keep_time(now);
    // Applying time limits above leaves last_used alone, so even a running table goes after more
    // than 30 minutes without a find.
    std::erase_if(games_,
                  [&](const auto& entry) { return now - entry.second.last_used > unused_before_forgetting; });
}

} // namespace meldhaven::service
