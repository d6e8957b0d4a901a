/*
 * Records what games and melded hands do to a person's standing. A finished or abandoned game
 * first adds a row to `results`, then updates the totals in `users` within the same transaction,
 * so that the two agree. The trend and the recent abandons are computed from `results`, not from
 * the totals. Best hands are kept apart, one for each person and day.
 */
#include "service/people/results.h"

#include "foundation/card_list.h"
#include "service/people/players.h"

#include <cmath>

namespace meldhaven::service {
namespace {

using namespace Qt::StringLiterals;

constexpr int starting_rating = 1000;
constexpr double largest_rating_step = 32;
/// The lead in rating at which a team is expected to win ten games for each that it loses.
constexpr double tenfold_lead = 400;
constexpr int trend_games = 50;
constexpr std::chrono::days penalty_time{7};

/// Elo's step: what each winner gains and each loser gives up.
int rating_step(Database& db, const PerSeat<int>& user_ids, Team winners) {
    // Each seat adds half its rating, so with two seats to a team the lead is the difference of
    // the team averages. Winners of 1200 and 1000 against two of 1000 lead by 600 + 500 - 500 -
    // 500 = 100.
    double lead = 0;
    for (const LocalSeat seat : all_seats) {
        const auto person = find_person(db, user_ids[seat]);
        const double share = (person ? person->rating : starting_rating) / 2.0;
        lead += team_of(seat) == winners ? share : -share;
    }
    // Even teams give 32 / 2 = 16. Winners who led by 400 gain 32 / 11, rounded to 3, and winners
    // who trailed by 400 gain 32 / 1.1, rounded to 29.
    return static_cast<int>(std::lround(largest_rating_step / (1 + std::pow(10, lead / tenfold_lead))));
}

/// Returns false for a robot or a deleted account.
bool add_result(Database& db, int user_id, const QString& outcome, Time now) {
    // A robot has a row in `users`, so the insert would succeed for it. A deleted account has
    // none, and the foreign key would make the insert throw and undo the whole game.
    if (!find_person(db, user_id))
        return false;
    db.run("INSERT INTO results (user_id, outcome, at) VALUES (?, ?, ?)", {user_id, outcome, now});
    return true;
}

int trend(Database& db, int user_id) {
    // Counts the wins among the latest 50 games that were not abandoned, or gives -1 while there
    // are fewer: 49 games give -1, 50 with 30 wins give 30.
    return db.number("SELECT iif(count(*) < ?2, -1, sum(outcome = 'won')) FROM (SELECT outcome FROM results "
                     "WHERE user_id = ?1 AND outcome != 'abandoned' ORDER BY id DESC LIMIT ?2)",
                     {user_id, trend_games});
}

} // namespace

void record_game(Database& db, const PerSeat<int>& user_ids, Team winners, Time now) {
    // Worked out before the loop, because the updates below change the ratings that it reads.
    const int step = rating_step(db, user_ids, winners);
    db.transaction([&] {
        for (const LocalSeat seat : all_seats) {
            const int user_id = user_ids[seat];
            const bool won = team_of(seat) == winners;
            // The result has to be stored before trend() runs, or this game would be missing from
            // the trend. The rating stops at 0, so a loser at 10 with a step of 16 gives up only
            // 10.
            if (add_result(db, user_id, won ? u"won"_s : u"lost"_s, now))
                db.run("UPDATE users SET rating = max(0, rating + ?), trend = ?, wins = wins + ?, "
                       "losses = losses + ? WHERE id = ?",
                       {won ? step : -step, trend(db, user_id), int(won), int(!won), user_id});
        }
    });
}

void record_abandon(Database& db, int user_id, Time now) {
    db.transaction([&] {
        if (add_result(db, user_id, u"abandoned"_s, now))
            db.run("UPDATE users SET abandoned = abandoned + 1 WHERE id = ?", {user_id});
    });
}

int recent_abandons(Database& db, int user_id, Time now) {
    return db.number("SELECT count(*) FROM results WHERE user_id = ? AND outcome = 'abandoned' AND at > ?",
                     {user_id, now - penalty_time});
}

bool record_hand(Database& db, int user_id, const MeldedHand& hand, Time now) {
    if (hand.points == 0 || !find_person(db, user_id))
        return false;
    const Time day = start_of_day(now);
    // Read before the write, or the hand would be compared with itself. On a day without hands
    // max() is null, which reads as 0.
    const int to_beat = db.number("SELECT max(points) FROM best_hands WHERE day = ?", {day});
    // The primary key on person and day makes REPLACE overwrite that day's hand. An equal or
    // better one stays, so an equal hand keeps its earlier rowid and its rank.
    db.run("REPLACE INTO best_hands SELECT ?1, ?2, ?3, ?4, ?5 "
           "WHERE NOT EXISTS (SELECT 1 FROM best_hands WHERE user_id = ?1 AND day = ?2 AND points >= ?3)",
           {user_id, day, hand.points, Common::Card_List_CSV(hand.cards), hand.table_id});
    // A tie does not count: with 300 to beat, 300 returns false and 310 true.
    return hand.points > to_beat;
}

} // namespace meldhaven::service
