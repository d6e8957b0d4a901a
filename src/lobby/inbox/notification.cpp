/*
 * Reads notifications out of an inbox reply, and takes apart the bodies that carry more than plain
 * words. A body stays raw in its notification; the link or the invitation is extracted from it
 * each time it is asked for, and its tags are cut out of the text to be shown.
 */
#include "lobby/inbox/notification.h"

#include "foundation/common.h"
#include "platform/clock.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using Common::get_xml_data;
using Common::get_xml_int;

// Lower ids count as no game: a body with 1 leaves the invitation without a game id.
constexpr int first_scheduled_game_id = 2;

} // namespace

std::vector<InboxClass> read_inbox(QStringView reply) {
    std::vector<InboxClass> notifications;
    for (const QString& record : split_records(reply)) {
        // All numbers are read before the id is checked, so one unreadable number in any record
        // ends the whole reading with ParseError.
        InboxClass notification{.id = get_xml_int(record, "i"),
                                .message_type = get_xml_int(record, "t"),
                                .user_id = get_xml_int(record, "f"),
                                .avatar_id = get_xml_int(record, "a"),
                                .display_name = get_xml_data(record, "d"),
                                .subject = get_xml_data(record, "b"),
                                .message = get_xml_data(record, "m"),
                                .received_date = get_xml_data(record, "r"),
                                .status = get_xml_int(record, "s")};
        if (notification.id > 0) {
            notifications.push_back(std::move(notification));
        }
    }
    return notifications;
}

MessageBody read_message(const InboxClass& notification) {
    QString text = notification.message;
    const QString link = get_xml_data(text, "url");
    // Other types, and links of at most one character, keep their text unchanged, tags included.
    // For the link type, "Hi <url>abc</url>" becomes the text "Hi " and the link "abc".
    if (notification.message_type != InboxClass::link_type || link.size() <= 1) {
        return {.text = text};
    }
    return {.text = text.remove(link).remove(u"<url>"_s).remove(u"</url>"_s), .link = link};
}

QString web_address(const QString& link) {
    const QUrl url(link.trimmed());
    // QUrl gives the scheme in lower case, so "HTTPS" passes as well. The host is tested
    // separately because a URL can be valid without one.
    const bool on_the_web = url.scheme() == u"http" || url.scheme() == u"https";
    return url.isValid() && on_the_web && !url.host().isEmpty() ? url.toString(QUrl::FullyEncoded)
                                                                : QString();
}

Invitation read_invitation(const InboxClass& notification) {
    const QString sg = get_xml_data(notification.message, "sg");
    const QString dt = get_xml_data(notification.message, "dt");
    Invitation invitation{.text = notification.message, .start = parse_service_time(dt)};
    invitation.text.remove(u"<sg>%1</sg>"_s.arg(sg)).remove(u"<dt>%1</dt>"_s.arg(dt));
    // An empty optional compares as less than any number, so text that is no number fails this
    // test just as a low id does.
    if (const std::optional<int> id = Common::parse_int(sg); id >= first_scheduled_game_id) {
        invitation.game_id = id;
    }
    return invitation;
}

} // namespace meldhaven
