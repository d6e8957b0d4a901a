/*
 * Keeps three rosters, of friends, blocked users and search results, and turns the scene's clicks
 * into changes to them. load fills the first two. A search fills the third, and adding or blocking
 * copies a player from there. Adding, blocking and removing each ask first: a click method opens
 * the question for a player, and its confirm method, which is passed no id, takes it from the
 * pop-up or from asked_about_. Code that changes a roster's players must also show its rows again.
 */
#include "menus/profile/contacts.h"

#include "foundation/player_list.h"
#include "menus/profile/error_message.h"
#include "ui/account.h"
#include "ui/panels/player_row.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr std::size_t most_friends = 400;
constexpr std::size_t most_blocked = 100;
constexpr int longest_search = 11;

// A name of 8 characters is still drawn at 28, one of 9 at 26.
int search_font_size(const QString& name) {
    return name.size() < 9 ? 28 : 26;
}

Payload from_user(const Preferences& prefs) {
    const Account account = stored_account(prefs);
    return Payload().add("user_id", account.user_id).add("sk", account.session_key);
}

// Empty when the roster does not hold the player, so the question is still asked, without a name.
QString name_in(const Roster& roster, int user_id) {
    const PlayerClass* player = roster.find(user_id);
    return player ? player->display_name : QString();
}

} // namespace

Contacts::Contacts(Scene& scene, ErrorMessage& message) : Component(scene), message_(message) {
    bind("Search_Click", [this] { Search_Click(); });
    bind("close_search", [this] { SearchWindow.hide(); });
    bind("Add_Friend_Click", [this](int user_id) { Add_Friend_Click(user_id); });
    bind("Cancel_Friend", [this] { AddFriend.hide(); });
    bind("Confirm_Friend", [this] { Confirm_Friend(); });
    bind("Add_Block_Click", [this](int user_id) { Add_Block_Click(user_id); });
    bind("Cancel_Block", [this] { AddBlock.hide(); });
    bind("Confirm_Block", [this] { Confirm_Block(); });
    bind("remove_friend_click", [this](int user_id) { remove_friend_click(user_id); });
    bind("cancel_remove_friend", [this] { ConfirmRemove.hide(); });
    bind("confirm_remove_friend", [this] { confirm_remove_friend(); });
    bind("remove_block_click", [this](int user_id) { remove_block_click(user_id); });
    bind("cancel_unblock", [this] { ConfirmUnblock.hide(); });
    bind("confirm_remove_block", [this] { confirm_remove_block(); });
    bind("view_user", [this](int user_id) { view_user(user_id); });
    bind("close_player_info", [this] { player_info_.hide(); });
    bind("View_Online", [this] { player_info_.open_profile_page(); });
}

// The two requests run side by side and may finish in either order. Each reply touches its own
// roster only.
void Contacts::load(int user_id) {
    user_id_ = user_id;
    start(Get_Friends(user_id));
    start(Get_Blocked(user_id));
}

Routine Contacts::Get_Friends(int user_id) {
    const Reply reply = co_await web().send(u"get_friends.php"_s, Payload().add("u", user_id));
    if (reply.error() == 0) {
        // A reply without an error replaces the whole list. An error the service reports puts a
        // notice in its place, while a request that failed outright changes nothing here.
        handle_friends_list(reply.text);
    } else if (!reply.failed) {
        Friends.show_notice(u"Error retrieving friends..."_s);
    }
}

Routine Contacts::Get_Blocked(int user_id) {
    const Reply reply = co_await web().send(u"get_blocked.php"_s, Payload().add("u", user_id));
    if (reply.error() == 0) {
        handle_blocked_list(reply.text);
    } else if (!reply.failed) {
        Blocked.show_notice(u"Error retrieving blocked users..."_s);
    }
}

void Contacts::handle_friends_list(const QString& xml) {
    Friends.players = read_player_list(xml, PlayerList::friends);
    update_friends();
}

void Contacts::handle_blocked_list(const QString& xml) {
    Blocked.players = read_player_list(xml, PlayerList::blocked);
    update_blocked();
}

// Friends who are online come first. Blocked users are shown in the order they are held.
Rows Contacts::friend_rows() const {
    return player_rows(online_first(Friends.players));
}

void Contacts::update_friends() {
    Friends.show(friend_rows(), u"You haven't added any friends"_s);
}

void Contacts::update_blocked() {
    Blocked.show(player_rows(Blocked.players), u"You haven't blocked any users"_s);
}

void Contacts::Search_Click() {
    const QString search = SearchText.text();
    // The field is emptied before the text is checked, so a refused search has to be typed again.
    SearchText.set_text({});
    // The text must not hold a < sign. An empty search, or one of 12 characters or more, is
    // dropped without a message; 11 still goes out.
    if (!is_sendable(search)) {
        message_.show_error(u"A search can't contain the < sign...");
    } else if (!search.isEmpty() && search.size() <= longest_search) {
        start(Send_Search(search));
    }
}

// Takes the text by value: it is a local of Search_Click, and a reference to it would not outlast
// the wait for the reply.
Routine Contacts::Send_Search(QString search) {
    const QString endpoint = u"send_search.php"_s;
    const Payload payload = Payload().add("q", search);
    // A search carries no session key, so its address may be logged.
    log(web().signed_url(endpoint, payload));
    const Reply reply = co_await web().send(endpoint, payload);
    if (!reply.failed) {
        handle_search_results(reply.text);
    }
}

void Contacts::handle_search_results(const QString& xml) {
    // Takes the keyboard away from the search field before the results cover the screen.
    canvas().forceActiveFocus();
    SearchWindow.show();
    SearchResults.players = read_player_list(xml, PlayerList::search);
    update_search();
}

// The flags of each row come from the other two rosters as they stand now: a player who is already
// a friend gets canAdd false, one already blocked gets canBlock false. They are not worked out
// again when those rosters change. Both confirm methods close the search window, and the next
// search builds new rows.
void Contacts::update_search() {
    Rows rows;
    for (const PlayerClass& player : SearchResults.players) {
        Row row = player_row(player);
        row[u"nameSize"_s] = search_font_size(player.display_name);
        row[u"canAdd"_s] = Friends.find(player.user_id) == nullptr;
        row[u"canBlock"_s] = Blocked.find(player.user_id) == nullptr;
        row[u"isUser"_s] = player.user_id == user_id_;
        rows.append(row);
    }
    SearchResults.show(rows, u"No players found..."_s);
    SearchResults.scroll_to_top();
}

void Contacts::Add_Friend_Click(int user_id) {
    // Counted when the question is asked: with 399 friends it still opens, with 400 the message
    // appears instead. An id that is not among the latest results does nothing.
    if (Friends.players.size() >= most_friends) {
        message_.show_error(u"Maximum friends count exceeded...");
    } else if (const PlayerClass* player = SearchResults.find(user_id)) {
        AddFriend.show(*player);
    }
}

void Contacts::Confirm_Friend() {
    AddFriend.hide();
    SearchWindow.hide();
    // The id is read after the pop-up is hidden, so hiding must leave it in place.
    start(add_friend(AddFriend.ID));
}

Routine Contacts::add_friend(int friend_id) {
    const Account account = stored_account(prefs());
    const AddFriendOutcome outcome = co_await Send_Add_Friend(web(), account, friend_id);
    if (outcome != AddFriendOutcome::added) {
        message_.show_error(add_friend_message(outcome));
    } else if (const PlayerClass* player = SearchResults.find(friend_id)) {
        Friends.add(*player);
        update_friends();
    }
}

void Contacts::Add_Block_Click(int user_id) {
    if (Blocked.players.size() >= most_blocked) {
        message_.show_error(u"Maximum blocked count exceeded...");
    } else if (const PlayerClass* player = SearchResults.find(user_id)) {
        AddBlock.show(*player);
    }
}

void Contacts::Confirm_Block() {
    AddBlock.hide();
    SearchWindow.hide();
    // The blocked list changes before the request is sent, and no reply is waited for.
    if (const PlayerClass* player = SearchResults.find(AddBlock.ID)) {
        Blocked.add(*player);
        update_blocked();
    }
    Send_Add_Block(AddBlock.ID);
}

void Contacts::remove_friend_click(int user_id) {
    // Kept because the confirm button passes no id. The unblock question uses the same field.
    asked_about_ = user_id;
    ConfirmRemoveText.set_text(
        u"Are you sure you you want to remove %1 from your friends list?"_s.arg(name_in(Friends, user_id)));
    ConfirmRemove.show();
}

void Contacts::confirm_remove_friend() {
    Send_Remove_Friend(asked_about_);
    // The roster changes without waiting for the service. When the last friend goes, the notice
    // takes the place of the rows.
    Friends.remove(asked_about_);
    Friends.show(friend_rows(), u"No friends added..."_s);
    ConfirmRemove.hide();
}

void Contacts::remove_block_click(int user_id) {
    asked_about_ = user_id;
    ConfirmUnblockText.set_text(u"Are you sure you you want to unblock %1?"_s.arg(name_in(Blocked, user_id)));
    ConfirmUnblock.show();
}

void Contacts::confirm_remove_block() {
    Send_Remove_Block(asked_about_);
    Blocked.remove(asked_about_);
    Blocked.show(player_rows(Blocked.players), u"No blocked users..."_s);
    ConfirmUnblock.hide();
}

void Contacts::Send_Add_Block(int block_id) const {
    Send_Block_User(web(), stored_account(prefs()), block_id);
}

void Contacts::Send_Remove_Friend(int friend_id) const {
    web().send(u"send_remove_friend.php"_s, from_user(prefs()).add("friend_id", friend_id));
}

void Contacts::Send_Remove_Block(int block_id) const {
    web().send(u"send_remove_block.php"_s, from_user(prefs()).add("block_id", block_id));
}

void Contacts::view_user(int user_id) {
    // The list that is open decides where to look: Friends while the arrow is shown, Blocked
    // otherwise. An id missing from that list opens nothing.
    if (const PlayerClass* player = (FriendsArrow.shown() ? Friends : Blocked).find(user_id)) {
        player_info_.show(*player, user_id);
        click();
    }
}

} // namespace meldhaven
