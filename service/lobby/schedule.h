// Games that are planned for a later time, once or repeatedly.
#pragma once

#include "rules/game_rules.h"
#include "service/store/database.h"

namespace meldhaven::service {

/// How long after its start a game is still listed and can be joined.
inline constexpr auto latecomers_time = 30min;

/// The numbers of both are stored and sent.
enum class Repeat { never, daily, weekly, monthly };
enum class Answer { pending, accepted, declined };

struct Recurrence {
    Time first;
    Repeat repeat;

    /// The first start at or after `time`.
    std::optional<Time> start_from(Time time) const;
};

struct ScheduledGame {
    int id;
    QString code;
    int host_id;
    GameRules rules;
    Recurrence recurrence;
    Time next_start;
};

/// The games that the person hosts, or is invited to and has not declined, soonest first.
std::vector<ScheduledGame> scheduled_games(Database& db, int user_id, Time now);
/// The game to remind the person of: the soonest that has not begun.
std::optional<ScheduledGame> next_scheduled_game(Database& db, int user_id, Time now);

} // namespace meldhaven::service
