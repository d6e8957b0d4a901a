// The two percentages of the statistics screen.
#pragma once

#include <QString>

namespace meldhaven {

/// The share of the games that were won, without its fraction: "66%". "0%" when there are no games.
inline QString format_percent(qint64 Wins, qint64 Losses) {
    const qint64 total = Wins + Losses;
    return QString::number(total > 0 ? Wins * 100 / total : 0) + u'%';
}

/// The service's trend for a player who has played too few games to have one, and what is shown for it.
inline constexpr int no_trend = -1;
inline constexpr QStringView no_trend_text = u"–";

/// The service counts a trend in steps of two per cent.
inline QString format_trend(qint64 trend) {
    return trend == no_trend ? no_trend_text.toString() : QString::number(trend * 2) + u'%';
}

} // namespace meldhaven
