// A notification of the inbox, and the link or the invitation that its body may carry.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace meldhaven {

struct InboxClass {
    static constexpr int link_type = 4;
    static constexpr int invitation_type = 5;
    static constexpr int unread_status = 1;
    static constexpr int read_status = 2;

    int id = 0;
    int message_type = 0;
    /// The sender's, like the picture and the name.
    int user_id = 0;
    int avatar_id = 0;
    QString display_name;
    QString subject;
    QString message;
    QString received_date;
    int status = 0;

    bool unread() const { return status == unread_status; }
};

/// The notifications in reply order. Throws ParseError when a number cannot be read.
std::vector<InboxClass> read_inbox(QStringView reply);

struct MessageBody {
    QString text;
    /// Empty when the message carries none.
    QString link;
};

MessageBody read_message(const InboxClass& notification);

/// The link as a browser takes it; empty unless it is an http or https address. Any other kind could start
/// a program or open a file.
QString web_address(const QString& link);

struct Invitation {
    QString text;
    /// Each is missing when the body holds no usable one.
    std::optional<int> game_id;
    std::optional<QDateTime> start;
};

Invitation read_invitation(const InboxClass& notification);

} // namespace meldhaven
