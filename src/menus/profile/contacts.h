// The profile's friends and blocked tabs, with the player search that feeds them. The lists are read once a
// visit. After that only a new friend waits for the service; every other change shows at once.
#pragma once

#include "menus/profile/roster.h"
#include "ui/panels/player_info.h"

namespace meldhaven {

class ErrorMessage;

class Contacts : public Component {
public:
    Contacts(Scene& scene, ErrorMessage& message);

    void load(int user_id);

private:
    Routine Get_Friends(int user_id);
    Routine Get_Blocked(int user_id);
    void handle_friends_list(const QString& xml);
    void handle_blocked_list(const QString& xml);
    Rows friend_rows() const;
    void update_friends();
    void update_blocked();

    void Search_Click();
    Routine Send_Search(QString search);
    void handle_search_results(const QString& xml);
    void update_search();

    void Add_Friend_Click(int user_id);
    void Confirm_Friend();
    Routine add_friend(int friend_id);
    void Add_Block_Click(int user_id);
    void Confirm_Block();

    void remove_friend_click(int user_id);
    void confirm_remove_friend();
    void remove_block_click(int user_id);
    void confirm_remove_block();

    void Send_Add_Block(int block_id) const;
    void Send_Remove_Friend(int friend_id) const;
    void Send_Remove_Block(int block_id) const;

    void view_user(int user_id);

    ErrorMessage& message_;
    Roster Friends{find<RowList>("FriendScrollViewContainer"), find<Widget>("NoFriends")};
    Roster Blocked{find<RowList>("BlockedScrollViewContainer"), find<Widget>("NoBlocked")};
    Roster SearchResults{find<RowList>("SearchContainer"), find<Widget>("NoResults")};
    SceneObject& FriendsArrow = find("FriendsArrow");
    Widget& SearchText = find<Widget>("SearchText");
    SceneObject& SearchWindow = find("SearchWindow");
    SceneObject& ConfirmRemove = find("ConfirmRemove");
    Widget& ConfirmRemoveText = find<Widget>("ConfirmRemoveText");
    SceneObject& ConfirmUnblock = find("ConfirmUnblock");
    Widget& ConfirmUnblockText = find<Widget>("ConfirmUnblockText");
    PlayerConfirm AddFriend{scene(), "AddFriend"};
    PlayerConfirm AddBlock{scene(), "AddBlock"};
    PlayerInfo player_info_{scene()};
    /// Whom the open remove or unblock question is about.
    int asked_about_ = 0;
    /// The user's own id, whose search row offers nothing.
    int user_id_ = 0;
};

} // namespace meldhaven
