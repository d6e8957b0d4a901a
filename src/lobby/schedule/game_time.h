// The dates and times of scheduled games: what to propose, when a wall-clock time happens, and how it reads.
#pragma once

#include <QDateTime>
#include <QString>

namespace meldhaven {

inline constexpr int quarter_hour = 15;

/// What a calendar and a clock on the wall show, in no zone.
struct WallTime {
    QDate date;
    QTime time;
};

/// The first quarter of an hour strictly after `local_now`.
WallTime next_quarter_hour(const QDateTime& local_now);

/// The moment at which the clocks of `local_now`'s zone show `wall`. A time that they skip in spring happens
/// as much later as they jump; one that they show twice in autumn is the first that is still to come.
QDateTime to_universal(const WallTime& wall, const QDateTime& local_now);

/// Whole minutes, cut toward zero; negative once `start` has passed.
qint64 minutes_until(const QDateTime& start, const QDateTime& now);
/// Less than a quarter of an hour away, or begun: the game can be joined.
bool Game_Starting_Soon(const QDateTime& start, const QDateTime& now);

/// As in "Friday 3/7/2025 07:30 PM".
QString game_date_text(const QDateTime& local_start);

} // namespace meldhaven
