/*
 * Turns the service's list into ScheduledGameClass values and sends the short requests about one
 * game. read_scheduled_games splits the reply into records, read_game fills a game from each, and
 * read_invitees adds its guests. Start times are converted to local time here, so the screens need
 * not do it.
 */
#include "lobby/schedule/scheduled_game.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using Common::get_xml_data;
using Common::get_xml_int;

constexpr int shortest_game_record = 21;
constexpr int shortest_invitee_record = 11;

std::vector<InviteClass> read_invitees(QStringView game) {
    std::vector<InviteClass> invitees;
    for (int slot = 1; slot <= invitee_count; ++slot) {
        const QString record = get_xml_data(game, u"p%1"_s.arg(slot));
        // A slot whose record has fewer than 11 characters counts as unused and is left out, so
        // the vector may hold fewer than three invitees.
        if (record.size() >= shortest_invitee_record) {
            // A status number that the enum does not name is kept as it came and equals none of
            // the named values.
            invitees.push_back({.user_id = get_xml_int(record, "u"),
                                .display_name = get_xml_data(record, "d"),
                                .avatar_id = get_xml_int(record, "a"),
                                .status = static_cast<InviteStatus>(get_xml_int(record, "is"))});
        }
    }
    return invitees;
}

ScheduledGameClass read_game(QStringView record, const Clock& clock) {
    const std::optional<QDateTime> start = parse_service_time(get_xml_data(record, "n"));
    if (!start) {
        // One unreadable start gives up the whole reply, not just this game.
        throw ParseError("the start of a scheduled game is not a date");
    }
    return {.id = get_xml_int(record, "i"),
            .code = get_xml_data(record, "c"),
            .tb_id = get_xml_int(record, "t"),
            .host_id = get_xml_int(record, "h"),
            .host_display_name = get_xml_data(record, "hd"),
            .host_avatar_id = get_xml_int(record, "ha"),
            .Invited_Players = read_invitees(record),
            .next_occurance = clock.to_local(*start),
            .recurring = get_xml_int(record, "r")};
}

} // namespace

QString ScheduledGameClass::title() const {
    return host_display_name + u"'s Table"_s;
}

std::vector<ScheduledGameClass> read_scheduled_games(QStringView xml, const Clock& clock) {
    std::vector<ScheduledGameClass> games;
    for (const QString& record : split_records(xml, shortest_game_record)) {
        // Tested before read_game, which throws on a piece without a readable start.
        if (get_xml_int(record, "i") > 0) {
            games.push_back(read_game(record, clock));
        }
    }
    // Without a host name, title() would give a bare "'s Table".
    std::erase_if(games, [](const ScheduledGameClass& game) { return game.host_display_name.isEmpty(); });
    return games;
}

// Callers may add fields of their own, as the replacement of an invitee does with "rid" and "fid".
Payload about_game(int user_id, int sg_id) {
    return Payload().add("user_id", user_id).add("sg_id", sg_id);
}

void Send_Accept_Invite(const WebService& web, int user_id, int sg_id) {
    web.send(u"send_accept_invite.php"_s, about_game(user_id, sg_id));
}

void Send_Decline_Invite(const WebService& web, int user_id, int sg_id) {
    web.send(u"send_decline_invite.php"_s, about_game(user_id, sg_id));
}

void Send_Cancel_Game(const WebService& web, int user_id, int sg_id) {
    web.send(u"send_cancel_game.php"_s, about_game(user_id, sg_id));
}

} // namespace meldhaven
