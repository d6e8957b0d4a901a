/*
 * Runs the profile screen in one of two modes, chosen by check_login at the start and again after
 * a log-out. With a stored user id and a reachable service, it asks for the user's details and
 * loads the contacts; otherwise it shows what this device has stored. user_id carries the mode to
 * the other methods: it decides whether an update is sent or merely stored, and whether the list
 * tabs open or lead to the log-in. The typed name passes through store_name, which keeps the
 * member and the preferences equal.
 */
#include "menus/profile/profile.h"

#include "menus/login/account_replies.h"
#include "menus/panel_place.h"
#include "menus/profile/account_look.h"
#include "ui/account.h"
#include "ui/panels/menu_button.h"
#include "ui/return_scene.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The two middle bands share a place: drawn at 1.1 and moved by -25. The outer two stay at height
// 0, at scales 1 and 1.2.
constexpr PanelPlaces panel_places{{{1, 0}, {1.1, -25}, {1.1, -25}, {1.2, 0}}};

struct TabObjects {
    const char* toggle;
    const char* page;
};

// Must keep the order of Tab, since show_tab turns an index of this array into a Tab.
constexpr std::array<TabObjects, 3> tabs{
    {{"ProfileToggle", "ProfileTab"}, {"FriendsToggle", "FriendsTab"}, {"BlockedToggle", "BlockedTab"}}};

/// Tells "get_user_info.php" which screen asks.
constexpr int asked_by_profile = 2;

} // namespace

Profile::Profile(Scene& scene) : Controller(scene) {
    bind("tab_click", [this](int index) { tab_click(static_cast<Tab>(index)); });
    bind("validate_name", [this] { validate_name(); });
    bind("Click_Update", [this] { Click_Update(); });
    bind("Click_Logout", [this] { Click_Logout(); });
    bind("show_delete", [this] { DeletePanel.show(); });
    bind("dismiss_delete", [this] { dismiss_delete(); });
    bind("confirm_delete", [this] { confirm_delete(); });
    bind("Click_Avatar", [this] { Click_Avatar(); });
    bind("Click_Login", [this] { Click_Login(); });
    bind("Click_Exit", [this] { Click_Exit(); });
}

void Profile::size_objects() {
    place_panel(MyAccountCanvas, panel_places, aspect());
    place_menu_button(MenuButton, aspect());
}

void Profile::check_login() {
    profile_tab_click();
    // A user who is stored but cannot reach the service is treated as a guest for this visit. The
    // stored log-in is left alone.
    if (!prefs().has("User_ID") || !web().reachable()) {
        offline_profile();
        apply_look(MyAccountCanvas, AccountLook::offline);
        return;
    }
    user_id = prefs().get_int("User_ID");
    session_key = prefs().get_string("SK");
    if (!prefs().has("SK")) {
        load_scene(u"Login"_s);
    }
    apply_look(MyAccountCanvas, AccountLook::logged_in);
    // Stands until Get_User_Info replaces it with the e-mail address.
    LoggedIn.set_text(u"Logged in to Meldhaven"_s);
    player_name = stored_player_name(prefs());
    start(Get_User_Info());
    contacts_.load(user_id);
    // A one-time request to open on the friends tab. It is removed once followed, so the next
    // visit opens on the profile. It has to come after user_id is set, or show_list_tab would go
    // to the log-in.
    if (prefs().get_int("FT") == 1) {
        friends_tab_click();
        prefs().remove("FT");
    }
}

void Profile::offline_profile() {
    // Sends Click_Update to static_update, and the two list tabs to the log-in.
    user_id = -1;
    player_name = stored_player_name(prefs());
    // While the stored name is "Player", the field is left as it is.
    if (player_name != u"Player") {
        PlayerName.set_text(player_name);
    }
    AvatarImage.show_avatar(prefs().get_int("avatar_index"));
}

Routine Profile::Get_User_Info() {
    const Payload payload =
        Payload().add("v", Common::Get_Version()).add("u", user_id).add("s", asked_by_profile);
    const Reply reply = co_await web().send(u"get_user_info.php"_s, payload);
    if (reply.failed || reply.error() != 0) {
        // Changes the data but not the look: the panel keeps its logged-in arrangement, password
        // fields included.
        offline_profile();
        co_return;
    }
    LoggedIn.set_text(u"Logged in as: "_s + reply.data("email"));
    PlayerName.set_text(reply.data("display_name"));
    const int avatar_id = reply.number("avatar_id");
    // Set before store_name, which does the saving.
    prefs().set_int("avatar_index", avatar_id);
    store_name(PlayerName.text());
    AvatarImage.show_avatar(avatar_id);
}

void Profile::tab_click(Tab tab) {
    switch (tab) {
    case Tab::profile:
        return profile_tab_click();
    case Tab::friends:
        return friends_tab_click();
    case Tab::blocked:
        return blocked_tab_click();
    }
}

void Profile::show_list_tab(Tab tab) {
    // Both 0, before a user is known, and -1, for the offline profile, lead to the log-in.
    if (user_id > 0) {
        show_tab(tab);
    } else {
        load_scene(u"Login"_s);
    }
}

void Profile::show_tab(Tab tab) {
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const bool open = static_cast<Tab>(index) == tab;
        find<Widget>(tabs[index].toggle).fill(open);
        find(tabs[index].page).set_shown(open);
    }
    // The friends and blocked tabs share one search bar.
    find("SearchBar").set_shown(tab != Tab::profile);
}

void Profile::validate_name() {
    if (const Verdict refusal = validate_name_length(PlayerName.text())) {
        // A name of unusable length is cleared away at once, whereas keep_typed_name leaves a
        // refused name in the field to be corrected.
        PlayerName.set_text({});
        message_.show_error(refusal->message);
    }
}

void Profile::Click_Update() {
    if (user_id < 0) {
        static_update();
    } else {
        online_update();
    }
    click();
}

void Profile::static_update() {
    // The password fields are still there when only the user information failed. Leaving would look as if the
    // password had been changed.
    if (!Password.text().isEmpty() || !Confirm.text().isEmpty()) {
        message_.show_error(no_connection_text);
    } else if (keep_typed_name()) {
        load_return_scene();
    }
}

void Profile::online_update() {
    if (const Verdict refusal = validate_update(PlayerName.text(), Password.text(), Confirm.text())) {
        message_.show_error(refusal->message);
        return;
    }
    // The name is stored here before the service answers, and player_name then goes into the
    // request. The screen is left only when the reply brings no refusal.
    store_name(PlayerName.text());
    start(Send_Update(player_name, Password.text()));
}

// Takes copies because the password comes from a temporary and the name from a member, which may
// change during the wait.
Routine Profile::Send_Update(QString name, QString password) {
    const Payload payload = Payload()
                                .add("version", Common::Get_Version())
                                .add("user_id", user_id)
                                .add("sk", session_key)
                                .add("display_name", name)
                                .add("password", password);
    const Reply reply = co_await web().send(u"update_user.php"_s, payload);
    if (const Verdict refusal = update_refusal(reply)) {
        message_.show_error(refusal->message);
    } else {
        load_return_scene();
    }
}

bool Profile::keep_typed_name() {
    if (const Verdict refusal = validate_name_characters(PlayerName.text())) {
        message_.show_error(refusal->message);
        return false;
    }
    // An empty field is no mistake: the stored name stays and the caller may go on.
    if (!PlayerName.text().isEmpty()) {
        store_name(PlayerName.text());
    }
    return true;
}

void Profile::store_name(const QString& name) {
    player_name = name;
    prefs().set_string("player_name", name);
    prefs().save();
}

void Profile::Click_Logout() {
    prefs().remove("User_ID");
    prefs().remove("SK");
    prefs().save();
    // Text left in these fields would make static_update refuse the guest's next update, as it
    // takes it for a password change that was never sent.
    Password.set_text({});
    Confirm.set_text({});
    // With User_ID gone, this takes the offline branch and rearranges the panel for a guest.
    check_login();
}

void Profile::dismiss_delete() {
    click();
    DeletePanel.hide();
}

void Profile::confirm_delete() {
    click();
    // The id is read before Click_Logout removes it from the preferences. The log-out does not
    // wait for the reply, so a refusal shows up as a message over the guest's profile.
    start(Send_Delete(prefs().get_int("User_ID")));
    DeletePanel.hide();
    Click_Logout();
}

Routine Profile::Send_Delete(int uid) {
    const Payload payload =
        Payload().add("user_id", uid).add("sk", session_key).add("display_name", player_name);
    const Reply reply = co_await web().send(u"delete_user.php"_s, payload);
    if (const Verdict refusal = delete_refusal(reply)) {
        message_.show_error(refusal->message);
    }
}

void Profile::Click_Avatar() {
    if (!PlayerName.text().isEmpty()) {
        click();
    }
    // A name with characters that cannot be used holds the user here, with a message; an empty one
    // does not.
    if (keep_typed_name()) {
        load_scene(u"Avatar"_s);
    }
}

void Profile::Click_Login() {
    click();
    load_scene(u"Login"_s);
}

void Profile::Click_Exit() {
    click();
    load_return_scene();
}

void Profile::load_return_scene() {
    load_scene(take_return_scene(scene().stage, u"Menu"_s));
}

} // namespace meldhaven
