// The public tables that the web service offers, and the standing that decides which of them admit the user.
#pragma once

#include <QString>

#include <vector>

namespace meldhaven {

/// Winning trends count the wins among this many latest games.
inline constexpr int trend_games = 50;
/// The trend of a user who has not played that many.
inline constexpr int no_trend = -1;

constexpr qint64 trend_percent(qint64 trend) {
    return trend * 100 / trend_games;
}

struct Standing {
    int player_rating = 0;
    int recently_abandoned = 0;
    int trend = 0;
};

struct TableClass {
    int tid = 0;
    /// How many players wait at the table now.
    int waiting = 0;
    QString desc;
    /// The entry limits. A rating or trend of 0 is no limit, but 0 abandoned games is one.
    int min_rating = 0;
    int rec_aband = 0;
    int min_trend = 0;
    int trump_mar = 0;
    /// Must bid to win.
    int b2w = 0;
    int min_trick = 0;
    int min_bid = 0;
    int bid_inc = 0;
    /// Points to win.
    int p2w = 0;
    /// Which winner.
    int ww = 0;
    /// Must throw higher.
    int mth = 0;

    bool admits_rating(const Standing& user) const { return user.player_rating >= min_rating; }
    bool admits_abandons(const Standing& user) const { return user.recently_abandoned <= rec_aband; }
    bool admits_trend(const Standing& user) const { return min_trend == 0 || user.trend >= min_trend; }
};

/// Both read a reply of "get_select_table.php", and throw ParseError when a number is unreadable.
Standing read_standing(QStringView reply);
std::vector<TableClass> read_tables(QStringView reply);

} // namespace meldhaven
