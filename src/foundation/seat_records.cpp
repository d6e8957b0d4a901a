/*
 * Writes players as lines of tags and reads them back. The writer and the reader share no table of
 * tags: each spells the names out, so a tag renamed or added on one side must be changed on the
 * other too.
 */
#include "foundation/seat_records.h"

#include "foundation/common.h"

#include <QStringTokenizer>

namespace meldhaven {
namespace {

using Common::get_xml_bool;
using Common::get_xml_int;

QString write_record(const PlayerClass& player) {
    // Works on a copy, so the caller's player keeps the full name. A "<" could pass for the start
    // of a tag, and a line feed would cut the record in two: "A<b" is stored as "Ab".
    return Payload()
        .add("id", player.user_id)
        .add("display_name", QString(player.display_name).remove(u'<').remove(u'\n'))
        .add("avatar_id", player.avatar_id)
        .add("rating", player.rating)
        .add("wins", player.wins)
        .add("losses", player.losses)
        .add("abandoned", player.abandoned)
        .add("server_table_position", player.server_table_position)
        .add("local_position", player.local_position)
        .add("friend", player.is_friend)
        .add("blocked", player.is_blocked)
        .text();
}

// Fields without a tag here, such as the hand and the online flag, come back with their defaults.
PlayerClass read_record(QStringView record) {
    return {
        .user_id = get_xml_int(record, "id"),
        .display_name = Common::get_xml_data(record, "display_name"),
        .avatar_id = get_xml_int(record, "avatar_id"),
        .rating = get_xml_int(record, "rating"),
        .wins = get_xml_int(record, "wins"),
        .losses = get_xml_int(record, "losses"),
        .abandoned = get_xml_int(record, "abandoned"),
        .server_table_position = get_xml_int(record, "server_table_position"),
        .local_position = get_xml_int(record, "local_position"),
        .is_friend = get_xml_bool(record, "friend"),
        .is_blocked = get_xml_bool(record, "blocked"),
    };
}

} // namespace

QString write_seat_records(const std::vector<PlayerClass>& players) {
    QString text;
    for (const PlayerClass& player : players)
        text += write_record(player) + u'\n';
    return text;
}

std::vector<PlayerClass> read_seat_records(QStringView text) {
    std::vector<PlayerClass> players;
    // The writer ends every record with a line feed, so the last part is empty; kept, it would
    // become an extra player whose numbers are all -1.
    for (const QStringView record : text.tokenize(u'\n', Qt::SkipEmptyParts))
        players.push_back(read_record(record));
    return players;
}

} // namespace meldhaven
