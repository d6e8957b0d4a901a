// The user's notifications: messages to read and delete, and invitations to scheduled games to answer.
#pragma once

#include "lobby/inbox/notification.h"
#include "lobby/notice_list.h"
#include "lobby/schedule/board_screen.h"
#include "lobby/waiting/known_players.h"
#include "ui/account.h"
#include "ui/panels/player_info.h"

namespace meldhaven {

// Ties the list of notifications to the panels that open over it, one for messages, one for
// invitations and one that confirms a friend request. The widgets are references looked up by name
// while the object is built, so the scene's objects must exist before that. Control runs from
// login to the fetch, then from a chosen row to a panel, and from the panel's buttons to requests.
class Inbox : public BoardScreen {
public:
    explicit Inbox(Scene& scene);

private:
    bool is_logged_in() const override;
    void on_logged_in() override;
    void size_objects() override;
    void on_back_key() override;

    Routine Get_Inbox();
    void handle_inbox(const Reply& reply);
    void update_list();

    void Open_Message(int id);
    void show_message();
    void show_invitation();
    // Decides whether an opened message offers the friend button.
    bool can_befriend(int sender_id) const;

    void link_click() const;
    void Add_Friend_Click();
    void Confirm_Friend();
    Routine request_friend(int friend_id);
    void Accept_Invite();
    void Decline_Invite();
    void delete_message();
    void dismiss_error();
    // This and `Send_Delete` wait for no reply; the callers change InboxList themselves.
    void Send_Read(int id) const;
    void Send_Delete(int id) const;

    SceneObject& ScrollView = find("ScrollView");
    const NoticeList list_{find<RowList>("ScrollViewContainer"), find<Widget>("NoMessages")};

    SceneObject& MessagePanel = find("MessagePanel");
    Widget& MessageText = find<Widget>("MessageText");
    Widget& MessageName = find<Widget>("MessageName");
    AvatarPicture& MessageAvatar = picture_of(find("MessageAvatar"));
    SceneObject& FriendButton = find("FriendButton");
    SceneObject& LinkButton = find("LinkButton");

    SceneObject& InvitePanel = find("InvitePanel");
    Widget& InviteText = find<Widget>("InviteText");
    Widget& DateText = find<Widget>("DateText");
    Widget& InviteName = find<Widget>("InviteName");
    AvatarPicture& InviteAvatar = picture_of(find("InviteAvatar"));
    SceneObject& InviteAnswers = find("InviteAnswers");

    // Keeps the id of the player asked about, which `Confirm_Friend` reads after hiding it.
    PlayerConfirm AddFriend{scene(), "AddFriend"};
    SceneObject& ErrorPanel = find("ErrorPanel");

    // In reply order. Rows are built from it, so a change shows only after `update_list`.
    std::vector<InboxClass> InboxList;
    // Its friends are requested at login, so until that reply arrives a friend may still be taken
    // for a stranger.
    KnownPlayers known_{scene()};
    /// The notification that the panels' buttons act on.
    InboxClass opened_;
};

} // namespace meldhaven
