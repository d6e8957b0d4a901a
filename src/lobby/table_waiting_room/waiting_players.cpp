/*
 * Draws the players waiting at a table and lets the user open one player's panel, to add that
 * player as a friend or block them. A list text enters through update_players, which parses it
 * into Players, and a tap on a row looks its id up there. From the panel, ask swaps in a question;
 * cancel brings the panel back, while confirming closes both, notes the id in known_ and sends the
 * request. The ids in known_ in turn decide which buttons the panel enables.
 */
#include "lobby/table_waiting_room/waiting_players.h"

#include "foundation/player_list.h"
#include "platform/settings.h"
#include "ui/bands.h"
#include "ui/panels/player_row.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr std::array name_fonts{42, 38, 35};

} // namespace

WaitingPlayers::WaitingPlayers(Scene& scene, std::function<void(const QString&)> show_error)
    : Component(scene), show_error_(std::move(show_error)) {
    bind("Show_Player_Info", [this](int user_id) { Show_Player_Info(user_id); });
    bind("Close_Player_Info", [this] { Close_Player_Info(); });
    bind("Add_Friend_Click", [this] { ask(AddFriend); });
    bind("Block_Click", [this] { ask(BlockUser); });
    bind("Cancel_Friend", [this] { cancel(AddFriend); });
    bind("Cancel_Block", [this] { cancel(BlockUser); });
    bind("Confirm_Friend", [this] { Confirm_Friend(); });
    bind("Confirm_Block", [this] { Confirm_Block(); });
}

void WaitingPlayers::update_players(const QString& list) {
    const QString parity = Common::velks_encode(list, Common::signature_length, platform().settings.salt);
    // The exchange stores the new digest and hands back the old one in a single step, so a list
    // that matches the last one leaves here, before Players and the rows are rebuilt.
    if (std::exchange(list_parity, parity) == parity) {
        return;
    }
    Players = read_player_list(list, PlayerList::seats);
    WaitingText.set_text(u"%1 players waiting..."_s.arg(Players.size()));
    display_players();
}

void WaitingPlayers::display_players() {
    Rows rows;
    for (const PlayerClass& player : Players) {
        Row row = player_row(player);
        row[u"nameSize"_s] = name_font_size(player.display_name, name_fonts);
        rows.append(row);
    }
    PlayerRows.set_rows(rows);
}

void WaitingPlayers::Show_Player_Info(int user_id) {
    // The lookup goes by id and not by row index. An id that the current list doesn't hold opens
    // nothing.
    const auto player = std::ranges::find(Players, user_id, &PlayerClass::user_id);
    if (player == Players.end()) {
        return;
    }
    // The user's own record shows neither button. For anyone else a button is shown but disabled
    // once the id is in the matching list; until that list has been fetched, both stay enabled.
    FriendButton.set_shown(user_id != account_.user_id);
    BlockButton.set_shown(user_id != account_.user_id);
    FriendButton.setEnabled(!known_.friends_list.contains(user_id));
    BlockButton.setEnabled(!known_.blocked_list.contains(user_id));
    info.show(*player, user_id);
    click();
    info.Wait_Close_Player_Info();
}

void WaitingPlayers::Close_Player_Info() {
    click();
    info.hide();
}

void WaitingPlayers::ask(PlayerConfirm& question) {
    question.show(info);
    // Its count towards closing runs on behind the question.
    info.PlayerInfoPanel.hide();
}

void WaitingPlayers::cancel(PlayerConfirm& question) {
    question.hide();
    info.reopen();
}

void WaitingPlayers::Confirm_Friend() {
    AddFriend.hide();
    info.hide();
    // Entered before the request goes out, so the friend button is already disabled if the same
    // panel is opened again while the reply is pending.
    known_.friends_list.insert(AddFriend.ID);
    start(add_friend(AddFriend.ID));
}

void WaitingPlayers::Confirm_Block() {
    BlockUser.hide();
    info.hide();
    known_.blocked_list.insert(BlockUser.ID);
    Send_Block_User(web(), account_, BlockUser.ID);
}

// The id is taken by value and so lives in the coroutine's frame; asking about another player
// during the wait can't change it.
Routine WaitingPlayers::add_friend(int friend_id) {
    Task<AddFriendOutcome> request = Send_Add_Friend(web(), account_, friend_id);
    // Only a lost request and the daily limit are told; the service's other codes count as done.
    const AddFriendOutcome outcome = co_await request;
    if (outcome == AddFriendOutcome::no_connection || outcome == AddFriendOutcome::daily_limit) {
        show_error_(add_friend_message(outcome));
    }
}

} // namespace meldhaven
