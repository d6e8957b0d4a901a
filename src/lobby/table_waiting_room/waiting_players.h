// The players who wait at a public table: their list, each one's record, and adding or blocking them.
#pragma once

#include "lobby/waiting/known_players.h"
#include "platform/scene/row_list.h"
#include "ui/account.h"
#include "ui/panels/player_info.h"

namespace meldhaven {

class WaitingPlayers : public Component {
public:
    WaitingPlayers(Scene& scene, std::function<void(const QString&)> show_error);

    void fetch_known_players() { known_.fetch(account_.user_id); }
    /// Shows the players of a check-in reply's list. The same list again redraws nothing.
    void update_players(const QString& list);

    PlayerInfo info{scene()};

private:
    void display_players();
    void Show_Player_Info(int user_id);
    void Close_Player_Info();
    void ask(PlayerConfirm& question);
    void cancel(PlayerConfirm& question);
    void Confirm_Friend();
    void Confirm_Block();
    Routine add_friend(int friend_id);

    RowList& PlayerRows = find<RowList>("PlayerRows");
    Widget& WaitingText = find<Widget>("WaitingText");
    SceneObject& FriendButton = find("FriendButton");
    SceneObject& BlockButton = find("BlockButton");
    PlayerConfirm AddFriend{scene(), "AddFriend"};
    PlayerConfirm BlockUser{scene(), "BlockUser"};

    const std::function<void(const QString&)> show_error_;
    const Account account_ = stored_account(prefs());
    KnownPlayers known_{scene()};
    /// The digest of the list last drawn.
    QString list_parity;
    std::vector<PlayerClass> Players;
};

} // namespace meldhaven
