/*
 * Fetches the user's notifications, lists them and lets the user act on the one that is open.
 * Login starts two requests, neither waiting for the other: one fills InboxList, the other the
 * known friends. Every change to InboxList is followed by `update_list`, which rebuilds the rows.
 * Opening a row copies its notification into `opened_`, and the buttons of the panels work from
 * that copy, so they need `Open_Message` to have run first.
 */
#include "lobby/inbox/inbox.h"

#include "lobby/schedule/game_time.h"
#include "lobby/schedule/scheduled_game.h"
#include "platform/device.h"
#include "ui/bands.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The board's placement, plus the height and vertical position of the list inside it.
struct Layout {
    BoardLayout board;
    double list_height;
    double list_y;
};

// Indexed by screen band, so the order of the entries matters.
constexpr std::array<Layout, 4> layouts{{
    {{1, 900, -15}, 770, 335},
    {{1.1, 850, -25}, 715, 305},
    {{1.2, 800, -25}, 670, 285},
    {{1.2, 800, 0}, 670, 285},
}};

/// The sender of the service's own announcements.
constexpr int service_user_id = 10;

// A text of 59 characters still gets size 28; from 60 on it is 24.
int message_font_size(const QString& text) {
    return text.size() < 60 ? 28 : 24;
}

Row inbox_row(const InboxClass& notification) {
    return {{u"id"_s, notification.id},
            {u"from"_s, notification.display_name},
            {u"subject"_s, notification.subject},
            {u"date"_s, notification.received_date},
            {u"avatar"_s, notification.avatar_id},
            {u"unread"_s, notification.unread()}};
}

} // namespace

Inbox::Inbox(Scene& scene) : BoardScreen(scene, "InboxCanvas") {
    bind("Open_Message", [this](int id) { Open_Message(id); });
    bind("link_click", [this] { link_click(); });
    bind("Add_Friend_Click", [this] { Add_Friend_Click(); });
    bind("Confirm_Friend", [this] { Confirm_Friend(); });
    bind("Cancel_Friend", [this] { AddFriend.hide(); });
    bind("Accept_Invite", [this] { Accept_Invite(); });
    bind("Decline_Invite", [this] { Decline_Invite(); });
    bind("delete_message", [this] { delete_message(); });
    bind("dismiss_error", [this] { dismiss_error(); });
}

void Inbox::size_objects() {
    const Layout& layout = layouts[screen_band(aspect())];
    place_board(layout.board);
    // Only the height and the vertical position come from the layout; width and horizontal
    // position stay as the scene has them.
    ScrollView.set_size({ScrollView.width(), layout.list_height});
    ScrollView.set_anchored_position({ScrollView.anchored_position().x(), layout.list_y});
}

// Closes one layer at a press: an open message first, then the friend question, and with neither
// shown it leaves for the menu.
void Inbox::on_back_key() {
    if (MessagePanel.shown()) {
        MessagePanel.hide();
    } else if (AddFriend.shown()) {
        AddFriend.hide();
    } else {
        open_menu();
    }
}

// Stricter than the base screen: the preference "SK" must also exist and the service be reachable
// before any request is started.
bool Inbox::is_logged_in() const {
    return BoardScreen::is_logged_in() && prefs().has("SK") && web().reachable();
}

void Inbox::on_logged_in() {
    start(Get_Inbox());
    start(known_.Get_Friends(user_id));
}

Routine Inbox::Get_Inbox() {
    const Reply reply = co_await web().send(u"get_inbox.php"_s, Payload().add("u", user_id));
    // A failed request leaves the list as it is. A reply with an error code is different: it did
    // arrive, and shows the notice instead of rows.
    if (reply.failed) {
        co_return;
    }
    if (reply.error() != 0) {
        list_.show_notice(u"No notifications..."_s);
    } else {
        handle_inbox(reply);
    }
}

void Inbox::handle_inbox(const Reply& reply) {
    // The reply replaces the whole list, so nothing of an earlier fetch remains.
    InboxList = read_inbox(reply.text);
    update_list();
}

void Inbox::update_list() {
    Rows rows;
    std::ranges::transform(InboxList, std::back_inserter(rows), inbox_row);
    list_.show_rows(rows, u"You don't have any notifications..."_s);
}

void Inbox::Open_Message(int id) {
    const auto notification = std::ranges::find(InboxList, id, &InboxClass::id);
    if (notification == InboxList.end()) {
        return;
    }
    // A copy, not a pointer into InboxList: `delete_message` erases the entry, and a new reply
    // replaces them all, while the panels still need the data.
    opened_ = *notification;
    if (opened_.message_type == InboxClass::invitation_type) {
        show_invitation();
    } else {
        show_message();
    }
    // The entry is marked read here without waiting for the service, so the row changes at once
    // and opening it again sends nothing.
    if (notification->unread()) {
        notification->status = InboxClass::read_status;
        Send_Read(id);
        update_list();
    }
    click();
}

void Inbox::show_message() {
    const MessageBody body = read_message(opened_);
    MessagePanel.show();
    MessageName.set_text(opened_.display_name);
    MessageAvatar.show_avatar(opened_.avatar_id);
    MessageText.set_text(body.text);
    MessageText.set_font_size(message_font_size(body.text));
    FriendButton.set_shown(can_befriend(opened_.user_id));
    // Two separate tests: any link shows the button, but only one that `web_address` accepts
    // enables it. A link with another scheme leaves a visible, disabled button.
    LinkButton.set_shown(!body.link.isEmpty());
    LinkButton.setEnabled(!web_address(body.link).isEmpty());
}

void Inbox::show_invitation() {
    const Invitation invitation = read_invitation(opened_);
    InvitePanel.show();
    InviteName.set_text(opened_.display_name);
    InviteAvatar.show_avatar(opened_.avatar_id);
    InviteText.set_text(invitation.text);
    DateText.set_text(invitation.start ? game_date_text(platform().clock.to_local(*invitation.start))
                                       : QString());
    // Accepting and declining call `value()` on the game id, which throws when it is empty, so the
    // answers must stay disabled without one. An unreadable start disables them too.
    InviteAnswers.setEnabled(invitation.game_id && invitation.start);
}

// Robots and the service's own sender are no people: with robots up to 3 and the service at 10,
// senders 3 and 10 are refused, while 4 passes unless already a friend.
bool Inbox::can_befriend(int sender_id) const {
    const bool is_person = sender_id > last_robot_id && sender_id != service_user_id;
    return is_person && !known_.friends_list.contains(sender_id);
}

void Inbox::link_click() const {
    if (const QString address = web_address(read_message(opened_).link); !address.isEmpty()) {
        platform().device.open_url(address);
    }
}

void Inbox::Add_Friend_Click() {
    MessagePanel.hide();
    // Takes the name and picture from the message panel, which still holds them after being
    // hidden.
    AddFriend.show(opened_.user_id, MessageName.text(), MessageAvatar.source());
}

void Inbox::Confirm_Friend() {
    AddFriend.hide();
    // Added before the reply comes, so `can_befriend` hides the friend button when this sender's
    // message is opened again.
    known_.friends_list.insert(AddFriend.ID);
    start(request_friend(AddFriend.ID));
}

Routine Inbox::request_friend(int friend_id) {
    Task<AddFriendOutcome> request = Send_Add_Friend(web(), stored_account(prefs()), friend_id);
    co_await request;
}

void Inbox::Accept_Invite() {
    InvitePanel.hide();
    Send_Accept_Invite(web(), user_id, read_invitation(opened_).game_id.value());
}

void Inbox::Decline_Invite() {
    InvitePanel.hide();
    Send_Decline_Invite(web(), user_id, read_invitation(opened_).game_id.value());
}

void Inbox::delete_message() {
    Send_Delete(opened_.id);
    // Matches by id because `opened_` is a copy and says nothing about the entry's place in the
    // list.
    std::erase_if(InboxList,
                  [this](const InboxClass& notification) { return notification.id == opened_.id; });
    update_list();
    MessagePanel.hide();
}

void Inbox::dismiss_error() {
    click();
    ErrorPanel.hide();
}

void Inbox::Send_Read(int id) const {
    web().send(u"send_read_inbox.php"_s, Payload().add("user_id", user_id).add("i", id));
}

void Inbox::Send_Delete(int id) const {
    web().send(u"send_delete_inbox.php"_s, Payload().add("user_id", user_id).add("i", id));
}

} // namespace meldhaven
