/*
 * Keeps win and loss counts inside one text by searching and editing it in place. A name and a
 * suffix make the tag of an entry; reading captures the count between its tags, and saving returns
 * a changed copy for the caller to keep. Nothing is stored here.
 */
#include "foundation/game_stats.h"

#include "foundation/common.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace meldhaven {

namespace {

constexpr QLatin1StringView wins_suffix{"_Wins"};
constexpr QLatin1StringView losses_suffix{"_Losses"};

/// Captures the count. It may hold no "<", so a line that lost its closing tag never swallows the lines after
/// it.
QRegularExpressionMatch find_entry(const QString& stats, const QString& tag) {
    // The tag is escaped because a name may hold characters with a meaning in a pattern, such as a
    // dot.
    return QRegularExpression(u"<%1>([^<]*)</%1>"_s.arg(QRegularExpression::escape(tag))).match(stats);
}

// Without a match the capture is empty, so missing, unreadable and negative counts all become 0.
int count_of(const QRegularExpressionMatch& entry) {
    return std::max(0, Common::parse_int(entry.capturedView(1)).value_or(0));
}

QString with_one_more(QString stats, const QString& tag) {
    const QRegularExpressionMatch entry = find_entry(stats, tag);
    if (!entry.hasMatch()) {
        return stats + u"<%1>1</%1>\n"_s.arg(tag);
    }
    // Capping before adding avoids overflow: 3 becomes 4, but 2147483647 stays as it is.
    const int count = std::min(count_of(entry), std::numeric_limits<int>::max() - 1) + 1;
    return stats.replace(entry.capturedStart(1), entry.capturedLength(1), QString::number(count));
}

} // namespace

int read_wins(const QString& stats, const QString& name) {
    return count_of(find_entry(stats, name + wins_suffix));
}

int read_losses(const QString& stats, const QString& name) {
    return count_of(find_entry(stats, name + losses_suffix));
}

QString save_win(const QString& stats, const QString& winner) {
    return with_one_more(stats, winner + wins_suffix);
}

QString save_losses(const QString& stats, const QString& loser) {
    return with_one_more(stats, loser + losses_suffix);
}

} // namespace meldhaven
