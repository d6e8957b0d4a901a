// The pop-up list of the user's friends that an invitee is chosen from (FriendPicker.qml).
#pragma once

#include "foundation/records.h"
#include "lobby/notice_list.h"
#include "platform/scene/controller.h"

namespace meldhaven {

class FriendPicker : public Component {
public:
    /// A tap on a friend closes the pop-up and calls `chosen`.
    FriendPicker(Scene& scene, std::function<void(const PlayerClass&)> chosen);

    void load(int user_id) { start(Get_Friends(user_id)); }
    void show() { FriendPanel.show(); }

private:
    Routine Get_Friends(int user_id);
    void handle_friends_list(const QString& xml);
    void select_friend(int friend_id);

    SceneObject& FriendPanel = find("FriendPanel");
    const NoticeList list_{find<RowList>("FriendScrollViewContainer"), find<Widget>("NoFriends")};
    const std::function<void(const PlayerClass&)> chosen_;
    std::vector<PlayerClass> Friends;
};

} // namespace meldhaven
