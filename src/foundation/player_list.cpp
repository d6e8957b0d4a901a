/*
 * Turns a list reply into players in two steps: the text is split into records, then each record's
 * one-letter tags fill one PlayerClass. The kind of list is handed down to the record reader,
 * because it changes how tags are read, and it also decides which records are kept.
 */
#include "foundation/player_list.h"

#include "foundation/common.h"

namespace meldhaven {
namespace {

using Common::get_xml_int;

PlayerClass read_player(QStringView record, PlayerList kind) {
    PlayerClass player{
        .user_id = get_xml_int(record, "u"),
        .display_name = Common::get_xml_data(record, "d"),
        .avatar_id = get_xml_int(record, "a"),
        .rating = get_xml_int(record, "r"),
        .trend = kind == PlayerList::leaders ? get_xml_int(record, "q") : 0,
        .wins = get_xml_int(record, "w"),
        .losses = get_xml_int(record, "l"),
        .abandoned = get_xml_int(record, "f"),
    };
    // `p` is a flag in these two kinds and a number in the others, so a new kind must pick its
    // branch here.
    if (kind == PlayerList::friends || kind == PlayerList::leaders)
        player.is_online = Common::get_xml_bool(record, "p") || Common::get_xml_bool(record, "t");
    else
        player.server_table_position = get_xml_int(record, "p");
    return player;
}

} // namespace

std::vector<PlayerClass> read_player_list(QStringView list, PlayerList kind) {
    std::vector<PlayerClass> players;
    for (const QString& record : split_records(list)) {
        PlayerClass player = read_player(record, kind);
        // A seat record with id 0 and no name is still returned, while a friend with id 7 and an
        // empty name is dropped.
        if (kind == PlayerList::seats || (player.user_id > 0 && !player.display_name.isEmpty()))
            players.push_back(std::move(player));
    }
    return players;
}

std::vector<int> read_player_ids(QStringView list) {
    std::vector<int> ids;
    for (const QString& record : split_records(list))
        if (const int id = get_xml_int(record, "u"); id > 0)
            ids.push_back(id);
    return ids;
}

} // namespace meldhaven
