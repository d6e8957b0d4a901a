/*
 * Finds the player behind a user id and turns rows of the view `players` into records. Each lookup
 * selects whole rows, so the view's column order ties the SQL to read_player. Callers choose how
 * absence shows: find_person gives an empty optional, known_person and free_robot refuse.
 */
#include "service/people/players.h"

#include "service/wire/refusal.h"

namespace meldhaven::service {

// Takes columns by position, so the view's first eight must keep this order. Later ones, such as
// folded_name, are ignored.
PlayerClass read_player(const Row& row) {
    return {.user_id = row.number(0),
            .display_name = row.text(1),
            .avatar_id = row.number(2),
            .rating = row.number(3),
            .trend = row.number(4),
            .wins = row.number(5),
            .losses = row.number(6),
            .abandoned = row.number(7)};
}

std::optional<PlayerClass> find_person(Database& db, int user_id) {
    // is_person holds only for rows with an e-mail address.
    const auto row = db.row("SELECT * FROM players WHERE id = ? AND is_person", {user_id});
    return row ? std::optional(read_player(*row)) : std::nullopt;
}

PlayerClass known_person(Database& db, int user_id) {
    const auto person = find_person(db, user_id);
    require(person.has_value());
    return *person;
}

PlayerClass free_robot(Database& db, const std::function<bool(int)>& is_seated) {
    // With robots 1 and 2 seated, the third row is returned.
    for (const Row& row : db.rows("SELECT * FROM players WHERE id <= ? ORDER BY id", {last_robot_id}))
        if (!is_seated(row.number(0)))
            return read_player(row);
    throw Refusal();
}

bool are_at_odds(Database& db, int user_id, int other_id) {
    // The numbered parameters let two bound ids serve both directions.
    return db.exists("SELECT 1 FROM blocks "
                     "WHERE (user_id = ?1 AND blocked_id = ?2) OR (user_id = ?2 AND blocked_id = ?1)",
                     {user_id, other_id});
}

} // namespace meldhaven::service
