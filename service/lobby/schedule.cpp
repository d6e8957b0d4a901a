/*
 * Finds the planned games that concern a person and works out when each takes place next. Both
 * public queries go through one helper, which reads the hosted and undeclined games, asks each
 * recurrence for its first start at or after a given moment, and sorts what is left. They differ
 * in how far back that moment lies and in whether they return the list or its front.
 */
#include "service/lobby/schedule.h"

#include "service/wire/rules_text.h"

#include <algorithm>

namespace meldhaven::service {
namespace {

std::vector<ScheduledGame> games_from(Database& db, int user_id, Time earliest) {
    std::vector<ScheduledGame> games;
    for (const Row& row : db.rows("SELECT id, code, host_id, rules, first_start, repeat FROM scheduled_games "
                                  "WHERE host_id = ?1 OR id IN "
                                  "(SELECT game_id FROM invitations WHERE user_id = ?1 AND status != ?2)",
                                  {user_id, int(Answer::declined)})) {
        const Recurrence recurrence{row.time(4), Repeat(row.number(5))};
        // A single game that started before the given moment has no start left and drops out here.
        if (const auto start = recurrence.start_from(earliest))
            games.push_back({row.number(0), row.text(1), row.number(2), read_rules(Fields(row.text(3))),
                             recurrence, *start});
    }
    std::ranges::sort(games, {},
                      [](const ScheduledGame& game) { return std::pair(game.next_start, game.id); });
    return games;
}

} // namespace

std::optional<Time> Recurrence::start_from(Time time) const {
    if (first >= time)
        return first;
    switch (repeat) {
    case Repeat::never:
        return std::nullopt;
    case Repeat::daily:
        // Rounding up leaves exact multiples alone. With a first start on Monday at 20:00 and a
        // time of Wednesday 21:00, two days and an hour become three days, so Thursday 20:00.
        return first + std::chrono::ceil<std::chrono::days>(time - first);
    case Repeat::weekly:
        return first + std::chrono::ceil<std::chrono::weeks>(time - first);
    case Repeat::monthly:
        break;
    }
    // Counted from the first start, so that a game on the 31st returns to it after a short month.
    Time start = first;
    for (int months = 1; start < time; ++months)
        start = to_time(to_date_time(first).addMonths(months));
    return start;
}

std::vector<ScheduledGame> scheduled_games(Database& db, int user_id, Time now) {
    return games_from(db, user_id, now - latecomers_time);
}

std::optional<ScheduledGame> next_scheduled_game(Database& db, int user_id, Time now) {
    // The app still reminds during a game's first minute.
    const auto games = games_from(db, user_id, now - 1min);
    return games.empty() ? std::nullopt : std::optional(games.front());
}

} // namespace meldhaven::service
