// The user as the preference store knows them, and the requests about other players that several screens
// send.
#pragma once

#include "platform/web_service.h"

namespace meldhaven {

class Preferences;

struct Account {
    int user_id = 0;
    QString session_key;
};

/// "User_ID" (0 when missing) and "SK" (empty when missing).
Account stored_account(const Preferences& prefs);
/// "player_name", or "Player".
QString stored_player_name(const Preferences& prefs);

/// Stores what makes the pre-game room join the game with this code, and saves.
void store_game_to_join(Preferences& prefs, const QString& game_code);

enum class AddFriendOutcome {
    added,
    no_connection,
    daily_limit,
    /// Any other code above 0.
    refused,
};

/// `payload` is what goes before the request's own tags: the online table names its game there.
Task<AddFriendOutcome> Send_Add_Friend(const WebService& web, Account account, int friend_id,
                                       Payload payload = {});
/// What to tell the player; empty when the friend was added.
QString add_friend_message(AddFriendOutcome outcome);
/// The reply is not read.
void Send_Block_User(const WebService& web, const Account& account, int block_id, Payload payload = {});
/// Tells the service that the user is at no online table.
Pending<Reply> Send_I_Quit(const WebService& web, int user_id);

} // namespace meldhaven
