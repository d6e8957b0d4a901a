// The messages that the service puts into a person's inbox.
#pragma once

#include "foundation/records.h"
#include "service/store/database.h"

namespace meldhaven::service {

void send_welcome(Database& db, int user_id, Time now);
void send_friend_notice(Database& db, const PlayerClass& sender, int user_id, Time now);
/// The message goes when the scheduled game is cancelled.
void send_invitation(Database& db, const PlayerClass& host, int user_id, int game_id, Time start, Time now);

int unread_count(Database& db, int user_id);

} // namespace meldhaven::service
