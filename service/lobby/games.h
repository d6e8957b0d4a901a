// The games in memory, each a room and then a table.
#pragma once

#include "service/lobby/room.h"
#include "service/table/table.h"

#include <map>

namespace meldhaven::service {

enum class GameKind { matched, among_friends, scheduled };

struct Game {
    int id;
    GameKind kind;
    GameRules rules;
    /// Empty for a matched game.
    QString code;
    Room room;
    /// Null until the start. A finished table stays until the next start, for clients that lag behind.
    std::unique_ptr<Table> table;
    Time last_used;

    bool has_finished() const { return room.has_started() && table->has_finished(); }
    /// Lets the players of a finished scheduled game gather again; does nothing to any other game.
    void offer_rematch();
};

class Games {
public:
    Games(Database& db, Chance& chance) : db_(db), chance_(chance) {}

    Game& open(GameKind kind, const GameRules& rules, const QString& code, int host_id, Time now);
    /// Does nothing to a game that has started, so that every client may ask.
    void start(Game& game, Time now);

    /// Null when there is no such game. Finding one keeps it in memory.
    Game* find(int id, Time now);
    Game* find_by_code(const QString& code, Time now);

    /// The person leaves every table that is still playing.
    void quit(int user_id, Time now);
    /// Applies the time limits of tables that nobody asks about, and forgets games that are long unused.
    void tidy(Time now);

private:
    Database& db_;
    Chance& chance_;
    std::map<int, Game> games_;
    Time next_tidy_;
};

} // namespace meldhaven::service
