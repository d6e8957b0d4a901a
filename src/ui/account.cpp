/*
 * Reads the player's account and name from the preferences, stores the game to join there, and
 * sends friend, block and quit requests to the web service. Send_Add_Friend sorts the reply into
 * an outcome, which add_friend_message turns into text for the player.
 */
#include "ui/account.h"

#include "platform/preferences.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int daily_limit_code = 3;

} // namespace

Account stored_account(const Preferences& prefs) {
    return {prefs.get_int("User_ID"), prefs.get_string("SK")};
}

QString stored_player_name(const Preferences& prefs) {
    return prefs.get_string("player_name", u"Player"_s);
}

void store_game_to_join(Preferences& prefs, const QString& game_code) {
    // The old id goes and the new code is set before one save, so the two are not stored side by
    // side.
    prefs.remove("game_id");
    prefs.set_string("game_code", game_code);
    prefs.save();
}

// The account and payload are copies, as they must survive the wait for the reply; web is a
// reference and has to outlive the task.
Task<AddFriendOutcome> Send_Add_Friend(const WebService& web, Account account, int friend_id,
                                       Payload payload) {
    payload.add("user_id", account.user_id).add("sk", account.session_key).add("friend_id", friend_id);
    const Reply reply = co_await web.send(u"send_add_friend.php"_s, payload);
    if (reply.failed) {
        co_return AddFriendOutcome::no_connection;
    }
    // The limit's code is itself above 0, so it must be tested before the general refusal below.
    if (reply.error() == daily_limit_code) {
        co_return AddFriendOutcome::daily_limit;
    }
    co_return reply.error() > 0 ? AddFriendOutcome::refused : AddFriendOutcome::added;
}

QString add_friend_message(AddFriendOutcome outcome) {
    switch (outcome) {
    case AddFriendOutcome::added:
        // Success gives an empty text.
        return {};
    case AddFriendOutcome::daily_limit:
        return u"Sorry, daily maximum friend add limit exceeded..."_s;
    case AddFriendOutcome::refused:
        return u"Something went wrong, please try again later..."_s;
    case AddFriendOutcome::no_connection:
        break;
    }
    return u"Sorry, there was a connection error. Please try again..."_s;
}

void Send_Block_User(const WebService& web, const Account& account, int block_id, Payload payload) {
    payload.add("user_id", account.user_id).add("sk", account.session_key).add("block_id", block_id);
    // The reply is dropped, so the caller does not learn whether the block succeeded.
    web.send(u"send_block_user.php"_s, payload);
}

Pending<Reply> Send_I_Quit(const WebService& web, int user_id) {
    return web.send(u"send_i_quit.php"_s, Payload().add("user_id", user_id));
}

} // namespace meldhaven
