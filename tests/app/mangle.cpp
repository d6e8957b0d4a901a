/*
 * Turns genuine replies and stored preferences into damaged ones that still resemble the original.
 * Both entry points lead to mangled_text, which cuts the text, repeats a record or changes single
 * tags and numbers; preferences may also be swapped for a value of another type. The helpers take
 * the text by value or const reference and return a new one, so the caller's reply stays as it
 * was, while mangle_preferences writes into the store it is given. Every choice is drawn from the
 * Random passed in, so adding, dropping or reordering a draw changes what a given seed produces.
 */
#include "app/mangle.h"

#include "app/chance.h"
#include "platform/preferences.h"
#include "soak/game_plan.h"

#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();
// Also the limit below which with_a_record_repeated may insert 150 copies of a record, which keeps
// those copies under 3 million characters.
constexpr int huge_text_length = 20'000;
constexpr int huge_list_length = 150;

/// The edges of seats, phases, card ids, pictures and the integers themselves.
constexpr std::array edge_numbers{-2, -1, 0,  1,  2,   3,    4,       5,       6,           10,         13,
                                  47, 48, 79, 80, 999, 1000, int_max, int_min, int_max - 1, int_min + 1};

// Null-terminated UTF-16, which QString::fromUtf16 needs when it gets no length. Among them are an
// integer beyond 64 bits, a lone surrogate and a 30th of February.
constexpr std::array odd_texts{u"",
                               u" ",
                               u"x",
                               u"1.5",
                               u"1e308",
                               u"-1e308",
                               u"1e-300",
                               u"nan",
                               u"inf",
                               u"99999999999999999999",
                               u",",
                               u"0,0,0,0",
                               u"1,2,3,4,5",
                               u"-1,80",
                               u"Hearts",
                               u"Stars",
                               u"|",
                               u"%1%2",
                               u"<b>",
                               u"../..",
                               u"a\nb",
                               u"🂡\u202e\xd800",
                               u"0001-01-01 00:00:00",
                               u"9999-12-31 23:59:59",
                               u"2026-02-30 25:61:00",
                               u"Table"};

constexpr std::array preference_keys{"BGID",
                                     "BidToWinOn",
                                     "CBID",
                                     "CFID",
                                     "Device_ID",
                                     "FT",
                                     "MustThrowHigher",
                                     "NGD",
                                     "Played_Online_Game",
                                     "Players",
                                     "PointsToWin",
                                     "RatingAsked",
                                     "SG_Code",
                                     "SK",
                                     "TB_ID",
                                     "TrumpMarriage",
                                     "User_ID",
                                     "Wait_Ask_Online",
                                     "WhichWinner",
                                     "WinCount",
                                     "avatar_index",
                                     "bidIncrement",
                                     "card_speed",
                                     "current_game",
                                     "doubleDeck",
                                     "game_code",
                                     "game_id",
                                     "game_stats",
                                     "last_scene",
                                     "minBid",
                                     "minTrickPoints",
                                     "my_position",
                                     "player_name",
                                     "polling_interval",
                                     "prompt_player_name",
                                     "soundOn",
                                     "undoOn"};

// The index of a character and not the place after the last one: 5 characters give 0 to 4, so a
// text cut there loses at least one.
int place_in(const QString& text, Random& random) {
    return random.range(0, static_cast<int>(text.size()));
}

QString edge_number(Random& random) {
    return QString::number(any_of(random, edge_numbers));
}

// Of 100 values about 5 are huge texts, 57 are edge numbers (60% of the other 95) and 38 are odd
// texts.
QString hostile_value(Random& random) {
    if (happens(random, 5)) {
        return QString(huge_text_length, u'W');
    }
    return happens(random, 60) ? edge_number(random) : QString::fromUtf16(any_of(random, odd_texts));
}

/// An invalid match when there is none.
QRegularExpressionMatch any_match(const QRegularExpression& pattern, const QString& text, Random& random) {
    // The matches are collected first because the iterator does not tell how many there are, and
    // each should have the same chance.
    QList<QRegularExpressionMatch> matches;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        matches.append(match);
    }
    return matches.isEmpty() ? QRegularExpressionMatch() : any_of(random, matches);
}

QString with_a_tag_damaged(QString text, Random& random) {
    // Matches innermost tags only, since the value may not contain "<" and the closing name must
    // equal the opening one: in <a><b>3</b></a> it finds <b>3</b>.
    static const QRegularExpression tagged_value(uR"(<(\w+)>([^<]*)</\1>)"_s);
    const QRegularExpressionMatch victim = any_match(tagged_value, text, random);
    if (!victim.hasMatch()) {
        return hostile_value(random);
    }
    // May be the same match as the victim, in which case taking over its name or value leaves the
    // text unchanged.
    const QRegularExpressionMatch other = any_match(tagged_value, text, random);
    // The offsets belong to the text as it was matched, so only one replacement can be made per
    // match. Both values go into a single arg call, which keeps a value such as "%1%2" as it is;
    // chained calls would fill it in again.
    const auto replaced = [&](const QString& tag, const QString& value) {
        return text.replace(victim.capturedStart(), victim.capturedLength(),
                            u"<%1>%2</%1>"_s.arg(tag, value));
    };
    // One time in eight the tag goes, in another it gets the other tag's name, in a third the
    // other's value. The remaining five give it a hostile value under its own name.
    switch (random.range(0, 8)) {
    case 0:
        return text.remove(victim.capturedStart(), victim.capturedLength());
    case 1:
        return replaced(other.captured(1), victim.captured(2));
    case 2:
        return replaced(victim.captured(1), other.captured(2));
    default:
        return replaced(victim.captured(1), hostile_value(random));
    }
}

/// Also reaches the ids within a list of cards.
QString with_a_number_changed(QString text, Random& random) {
    // The lookarounds leave the delimiters out of the match, so in <c>4,17,33</c> each of the
    // three numbers can be picked. A bare "17" has no delimiters and does not match; the whole
    // text then becomes an edge number.
    static const QRegularExpression number(uR"((?<=[>,])-?\d+(?=[<,]))"_s);
    const QRegularExpressionMatch victim = any_match(number, text, random);
    if (!victim.hasMatch()) {
        return edge_number(random);
    }
    // The offset is -2 to 2, so 47 becomes 45 to 49 and may stay as it is. Digits that overflow 64
    // bits convert to 0 and give a neighbour of 0.
    const QString neighbour = QString::number(victim.captured().toLongLong() + random.range(-2, 3));
    return text.replace(victim.capturedStart(), victim.capturedLength(),
                        happens(random, 30) ? neighbour : edge_number(random));
}

QString with_a_record_repeated(const QString& text, Random& random) {
    QStringList records = text.split(u'|');
    const int index = random.range(0, static_cast<int>(records.size()));
    const bool is_short = records[index].size() < huge_text_length;
    // Copies go in front of the record picked: "a|b" with index 1 becomes "a|b|b". The explicit
    // QString keeps the value alive while insert moves the list's elements. A text without "|"
    // counts as one record.
    records.insert(index, is_short && happens(random, 30) ? huge_list_length : 1, QString(records[index]));
    return records.join(u'|');
}

QString mangled_text(QString text, Random& random) {
    // Of 16 rolls, one empties the text, one cuts off its end, one removes up to 39 characters
    // from the middle, two repeat a record, and eleven go to the finer damage below.
    switch (random.range(0, 16)) {
    case 0:
        return {};
    case 1:
        return text.first(place_in(text, random));
    case 2:
        return text.remove(place_in(text, random), random.range(1, 40));
    case 3:
    case 4:
        return with_a_record_repeated(text, random);
    default:
        // At least one change, and a further one with a chance of 40% each time, which makes about
        // 1.7 on average. Each round works on the result of the last, so damage can pile up in one
        // place.
        do {
            text =
                happens(random, 50) ? with_a_tag_damaged(text, random) : with_a_number_changed(text, random);
        } while (happens(random, 40));
        return text;
    }
}

QVariant hostile_preference(const QVariant& stored, Random& random) {
    // The 30% of texts that get past this are treated like the other types, so a stored text can
    // turn into a number, a list or an invalid QVariant.
    if (stored.typeId() == QMetaType::QString && happens(random, 70)) {
        return mangled_text(stored.toString(), random);
    }
    const QVariantList odd_values{0.5, -0.5, 1e-300, 1e18, 1e308, -1e308, true, QVariantList{1}, QVariant()};
    if (happens(random, 50)) {
        return any_of(random, edge_numbers);
    }
    return happens(random, 50) ? any_of(random, odd_values) : QVariant(hostile_value(random));
}

} // namespace

HttpReply mangled(const HttpReply& reply, Random& random) {
    if (happens(random, 10)) {
        return {.failure = u"connection refused"_s};
    }
    // Only the body is carried over; the other fields of the reply take their default values.
    return {.body = mangled_text(QString::fromUtf8(reply.body), random).toUtf8()};
}

QStringList mangle_preferences(Preferences& prefs, Random& random) {
    // Drawn once per call, so that runs differ in severity: of the 37 keys about 4, 9 or 22 are
    // damaged.
    const int share_percent = any_of(random, std::array{10, 25, 60});
    QStringList changes;
    for (const char* key : preference_keys) {
        if (!happens(random, share_percent)) {
            continue;
        }
        if (happens(random, 15)) {
            prefs.remove(key);
        } else {
            prefs.set(key, hostile_preference(prefs.get(key), random));
        }
        // Read back after the change, so it shows what the store gives now. A value can be 20,000
        // characters long, hence the cut to 30.
        changes.append(u"%1=%2"_s.arg(QLatin1String(key), prefs.get(key).toString().left(30)));
    }
    return changes;
}

} // namespace meldhaven
