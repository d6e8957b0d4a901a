// A scheduled game as the service lists it, and the short requests that answer or change one.
#pragma once

#include "platform/web_service.h"

namespace meldhaven {

inline constexpr int invitee_count = 3;

/// The numbers are the service's, which may send others.
enum class InviteStatus { pending = 0, accepted = 1, declined = 2 };

struct InviteClass {
    int user_id = 0;
    QString display_name;
    int avatar_id = 0;
    InviteStatus status = InviteStatus::pending;
};

struct ScheduledGameClass {
    int id = 0;
    QString code;
    int tb_id = 0;
    int host_id = 0;
    QString host_display_name;
    int host_avatar_id = 0;
    std::vector<InviteClass> Invited_Players;
    /// In local time.
    QDateTime next_occurance;
    int recurring = 0;

    QString title() const;
};

/// The games in reply order. Throws ParseError when a number or a date cannot be read.
std::vector<ScheduledGameClass> read_scheduled_games(QStringView xml, const Clock& clock);

// The replies of these three are not read.
void Send_Accept_Invite(const WebService& web, int user_id, int sg_id);
void Send_Decline_Invite(const WebService& web, int user_id, int sg_id);
void Send_Cancel_Game(const WebService& web, int user_id, int sg_id);

/// How every request about one game begins.
Payload about_game(int user_id, int sg_id);

} // namespace meldhaven
