/*
 * Does the clock arithmetic for scheduled games, with the current time passed in by the caller.
 */
#include "lobby/schedule/game_time.h"

#include "foundation/common.h"

#include <QLocale>
#include <QTimeZone>

#include <chrono>

namespace meldhaven {

WallTime next_quarter_hour(const QDateTime& local_now) {
    // Universal time stands in for the wall clock, because it never jumps.
    const QDateTime hour(local_now.date(), QTime(local_now.time().hour(), 0), Qt::UTC);
    // 19:07 gives (0 + 1) * 15 = 15, so 19:15; 19:15 itself gives 19:30. 23:50 gives 60, which
    // addSecs carries into midnight of the next day.
    const int minutes = (local_now.time().minute() / quarter_hour + 1) * quarter_hour;
    const QDateTime next = hour.addSecs(qint64{minutes} * 60);
    return {next.date(), next.time()};
}

QDateTime to_universal(const WallTime& wall, const QDateTime& local_now) {
    const QTimeZone zone = local_now.timeZone();
    const QDateTime face(wall.date, wall.time, Qt::UTC);
    const auto by_offset_of = [&](const QDateTime& day) { return face.addSecs(-zone.offsetFromUtc(day)); };
    const auto shows_face = [&](const QDateTime& moment) { return by_offset_of(moment) == moment; };

    // Tries the offsets of the day before and the day after. If clocks jump from 2:00 to 3:00,
    // neither result reads 2:30, and the earlier offset yields 3:30. If 1:30 comes twice, both
    // results fit, and the second is taken once the first has passed.
    const QDateTime before_change = by_offset_of(face.addDays(-1));
    const QDateTime after_change = by_offset_of(face.addDays(1));
    const bool first_will_do = shows_face(before_change) && before_change > local_now;
    return first_will_do || !shows_face(after_change) ? before_change : after_change;
}

qint64 minutes_until(const QDateTime& start, const QDateTime& now) {
    const std::chrono::milliseconds remaining(now.msecsTo(start));
    return std::chrono::duration_cast<std::chrono::minutes>(remaining).count();
}

bool Game_Starting_Soon(const QDateTime& start, const QDateTime& now) {
    return minutes_until(start, now) < quarter_hour;
}

QString game_date_text(const QDateTime& local_start) {
    return QLocale::c().toString(local_start.date(), u"dddd M/d/yyyy ") + Common::get_time(local_start);
}

} // namespace meldhaven
