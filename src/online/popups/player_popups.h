// The pop-ups about another player: the record, the notice of a replacement, and adding or blocking. They
// know a player by seat, and mean whoever sat down there.
#pragma once

#include "online/table_part.h"
#include "ui/account.h"
#include "ui/panels/player_info.h"

namespace meldhaven::online {

class PlayerPopups : public TablePart {
public:
    PlayerPopups(Scene& scene, OnlineGame& game);

    /// To be called once the robot has the seat.
    void show_bot_message(LocalSeat seat, const QString& departed_name);
    /// Enables the two buttons unless what they do has been done.
    void offer_actions(LocalSeat seat, SceneObject& add_friend, SceneObject& block) const;

private:
    void Show_Player_Info(LocalSeat seat);
    Routine Wait_Close_Bot_Message();
    void ask(PlayerConfirm& confirm, int seat);

    PlayerClass& player_in(const PlayerConfirm& confirm) const;
    void Confirm_Friend();
    void Confirm_Block();
    void close_question();
    Routine add_friend(int friend_id);
    Account account() const { return {state_.user_id, state_.session_key}; }

    PlayerInfo info_{scene()};
    PlayerConfirm AddFriendConfirm{scene(), "AddFriendConfirm"};
    PlayerConfirm BlockConfirm{scene(), "BlockConfirm"};
    SceneObject& PIAddFriendButton = find("PIAddFriendButton");
    SceneObject& PIBlockButton = find("PIBlockButton");

    SceneObject& BotMessage = find("BotMessage");
    AvatarPicture& ReplaceAvatar = picture_of(find("ReplaceAvatar"));
    AvatarPicture& BotAvatar = picture_of(find("BotAvatar"));
    Widget& ReplaceName = find<Widget>("ReplaceName");
    Widget& BotName = find<Widget>("BotName");
    Widget& ReplaceText = find<Widget>("ReplaceText");
    SceneObject& ReplaceAddFriend = find("ReplaceAddFriend");
    SceneObject& ReplaceBlockFriend = find("ReplaceBlockFriend");
    RoutineHandle bot_message_;
};

} // namespace meldhaven::online
