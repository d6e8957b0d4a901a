/*
 * Shows another player's record or the notice of a replacement, and takes the user through adding
 * or blocking that player. The buttons lead to ask, which clears the other pop-ups and opens a
 * question; confirming it sets a flag in state_.Players, sends the request and closes the
 * question. Record and notice both rely on info_.ID for the seat that is meant, so each hides the
 * other before it opens.
 */
#include "online/popups/player_popups.h"

#include "online/online_game.h"

namespace meldhaven::online {

PlayerPopups::PlayerPopups(Scene& scene, OnlineGame& game) : TablePart(scene, game) {
    // The scene passes seats as plain numbers. value() throws if the number names no seat.
    bind("Show_Player_Info", [this](int seat) { Show_Player_Info(local_seat(seat).value()); });
    bind("Close_Player_Info", [this] {
        click();
        info_.hide();
    });
    bind("close_bot_message", [this] { BotMessage.hide(); });
    bind("Add_Friend_Click", [this](int seat) { ask(AddFriendConfirm, seat); });
    bind("Block_Click", [this](int seat) { ask(BlockConfirm, seat); });
    // The ID is read at the click, not when the handler is bound, so it means the seat shown last.
    bind("PI_Add_Friend_Click", [this] { ask(AddFriendConfirm, info_.ID); });
    bind("PI_Block_Click", [this] { ask(BlockConfirm, info_.ID); });
    bind("Confirm_Friend", [this] { Confirm_Friend(); });
    bind("Confirm_Block", [this] { Confirm_Block(); });
    for (const char* cancel : {"Cancel_Friend", "Cancel_Block"}) {
        bind(cancel, [this] { close_question(); });
    }
}

void PlayerPopups::offer_actions(LocalSeat seat, SceneObject& add_friend, SceneObject& block) const {
    add_friend.setEnabled(!state_.Players[seat].is_friend);
    block.setEnabled(!state_.Players[seat].is_blocked);
}

void PlayerPopups::Show_Player_Info(LocalSeat seat) {
    // The notice shares the pop-up's idea of which seat is meant.
    BotMessage.hide();
    info_.show(state_.Players[seat], seat_number(seat));
    // The record is that of the player who sat down, so the picture must be too, even when a
    // robot's is on the seat.
    info_.PlayerInfoAvatar.show_picture(game_.seating.kept_picture(seat));
    offer_actions(seat, PIAddFriendButton, PIBlockButton);
    click();
    info_.Wait_Close_Player_Info();
}

void PlayerPopups::show_bot_message(LocalSeat seat, const QString& departed_name) {
    info_.hide();
    // Lets the friend and block buttons reach the departed player, whose entry in state_.Players
    // is still in place.
    info_.ID = seat_number(seat);
    offer_actions(seat, ReplaceAddFriend, ReplaceBlockFriend);
    ReplaceAvatar.show_picture(game_.seating.kept_picture(seat));
    ReplaceName.set_text(departed_name);
    BotAvatar.show_picture(view_.seats.picture(seat));
    BotName.set_text(state_.names[seat]);
    ReplaceText.set_text(departed_name + u" was removed from the game and replaced with a robot..."_s);
    BotMessage.show();
    // Without this, a second notice 3 s after the first would be hidden after 1 s by the first
    // one's timer.
    bot_message_.stop();
    bot_message_ = start(Wait_Close_Bot_Message());
}

Routine PlayerPopups::Wait_Close_Bot_Message() {
    co_await wait(4s);
    BotMessage.hide();
}

// Hides whatever could have led here, including the summary, which close_question brings back once
// the game is over.
void PlayerPopups::ask(PlayerConfirm& confirm, int seat) {
    const LocalSeat asked_about = local_seat(seat).value();
    info_.hide();
    BotMessage.hide();
    game_.end.hide_summary();
    confirm.show(seat, state_.Players[asked_about].display_name, game_.seating.kept_picture(asked_about));
}

PlayerClass& PlayerPopups::player_in(const PlayerConfirm& confirm) const {
    return state_.Players[local_seat(confirm.ID).value()];
}

void PlayerPopups::Confirm_Friend() {
    // The flag is set without waiting for the service, so offer_actions disables the button from
    // now on, whatever the reply.
    PlayerClass& player = player_in(AddFriendConfirm);
    player.is_friend = true;
    start(add_friend(player.user_id));
    close_question();
}

// Account and payload are locals of the routine, so they stay alive until the request is done.
Routine PlayerPopups::add_friend(int friend_id) {
    const Account user = account();
    const Payload game = Payload().add("game_id", state_.game_id);
    co_await Send_Add_Friend(web(), user, friend_id, game);
}

void PlayerPopups::Confirm_Block() {
    PlayerClass& player = player_in(BlockConfirm);
    player.is_blocked = true;
    Send_Block_User(web(), account(), player.user_id, Payload().add("game_id", state_.game_id));
    close_question();
}

// Shared by confirming and cancelling either question, so it hides both. During a running game
// nothing is reopened.
void PlayerPopups::close_question() {
    AddFriendConfirm.hide();
    BlockConfirm.hide();
    if (state_.game_over) {
        game_.end.game_summary();
    }
}

} // namespace meldhaven::online
