/*
 * Brings the app up on the main menu and leads from there to the other scenes. At the start it
 * fills in missing preferences, applies the sound setting and shows the stored profile, then lets
 * the service's answer replace that profile if the user is logged in. The answer goes both to the
 * widgets and to the preferences, so the next start can show it offline. Typed and scheduled game
 * codes meet in join_game, and sg_code carries the scheduled one from the reply to its button.
 */
#include "menus/menu/menu.h"

#include "foundation/game_code.h"
#include "foundation/saved_game_key.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/packages.h"
#include "platform/settings.h"
#include "ui/account.h"
#include "ui/bands.h"
#include "ui/return_scene.h"
#include "ui/rule_settings.h"
#include "ui/web_pages.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// A saved game no longer than this names a partner at most.
constexpr int unstarted_game_length = 35;

struct Destination {
    QStringView action;
    QStringView scene;
};

// OnButton looks the button's action up here, because some scenes have another name: "Resume"
// opens "Table" and "Calendar" opens "Schedule". An action without an entry loads nothing.
constexpr std::array<Destination, 7> destinations{{
    {u"Stats", u"Stats"},
    {u"Options", u"Options"},
    {u"HowtoPlay", u"HowToPlay"},
    {u"Resume", u"Table"},
    {u"Inbox", u"Inbox"},
    {u"Calendar", u"Schedule"},
    {u"Friends", u"Profile"},
}};

} // namespace

Menu::Menu(Scene& scene) : Controller(scene), reminder_(scene) {
    bind("Click_New_Game", [this] { PlayerMode.show(); });
    bind("close_new_game", [this] { PlayerMode.hide(); });
    bind("Play_Computer", [this] { Play_Computer(); });
    bind("Play_Online", [this] { load_scene(u"SelectTable"_s); });
    bind("Click_Join", [this] { Click_Join(); });
    // sg_code is read at the moment of the click, so this joins the game from the latest reply and
    // not the empty code of the construction.
    bind("Join_Scheduled_Game", [this] { join_game(sg_code); });
    bind("dismiss_scheduled_game", [this] { reminder_.hide(); });
    bind("show_error", [this] { show_error(); });
    bind("close_error", [this] { ErrorPopup.hide(); });
    bind("Click_Profile", [this] { Click_Profile(); });
    bind("OnButton", [this](const QString& action) { OnButton(action); });
    bind("show_menu", [this] { show_menu(); });
    bind("hide_menu", [this] { MenuPanel.hide(); });
    bind("Privacy_Click", [this] { Privacy_Click(); });
    bind("link_click", [this] { open_web_page(platform(), {}); });
    bind("quit", [this] { quit(); });
    bind("toggle_sound", [this](bool on) { toggle_sound(on); });
}

void Menu::on_start() {
    // Has to come first, because the sound setting and the profile below are read from these
    // preferences.
    if (!has_preferences(prefs())) {
        set_defaults(prefs());
    }
    const bool sound_on = prefs().get_int("soundOn") == 1;
    set_sound_on(sound_on);
    SoundOn.fill(sound_on);
    check_logged_in();
    platform().analytics.app_open();
    start(paint_wall_ahead());
}

// Nearly every screen that the menu leads to stands before the wall, which is slow to paint.
Routine Menu::paint_wall_ahead() {
    constexpr Seconds menu_is_up = 0.2s;
    // The pause lets the menu appear before the slow painting begins.
    co_await wait(menu_is_up);
    find<Picture>("Background").paint_ahead(u"backdrop"_s);
}

// The limit itself does not count: 35 characters mean nothing to resume, 36 mean a game. An empty
// entry gives false as well.
bool Menu::resume_game() const {
    return prefs().get_string(saved_game_key).size() > unstarted_game_length;
}

// The stored profile is shown first so that the name and picture are there while the request runs.
// Without a user number or a connection it simply remains.
void Menu::check_logged_in() {
    offline_profile();
    if (prefs().has("User_ID") && web().reachable()) {
        start(Get_User_Info(prefs().get_int("User_ID")));
    }
}

void Menu::offline_profile() {
    show_name(stored_player_name(prefs()));
    AvatarImage.show_avatar(prefs().get_int("avatar_index"));
}

void Menu::show_name(const QString& player_name) {
    PlayerName.set_text(player_name);
    PlayerName.set_font_size(name_font_size(player_name, {16, 13, 11}));
}

Routine Menu::Get_User_Info(int user_id) {
    constexpr int asked_by_menu = 1;
    Payload payload;
    payload.add("v", Common::Get_Version()).add("u", user_id).add("s", asked_by_menu);
    const Reply reply = co_await web().send(u"get_user_info.php"_s, payload);
    // The error code is looked at only if a reply came at all. Either kind of failure shows the
    // stored profile again and leaves the preferences untouched.
    if (reply.failed || reply.error() != 0) {
        offline_profile();
        co_return;
    }

    const QString player_name = reply.data("display_name");
    show_name(player_name);

    const int unread = reply.number("nm");
    // With zero unread messages the badge is hidden, so the "0" written to it is not seen.
    MessageCount.set_shown(unread >= 1);
    MessageCount.set("text", QString::number(unread));

    // Read before the first preference is set, so a number that cannot be read leaves the stored
    // profile as it was.
    const int avatar_id = reply.number("avatar_id");
    prefs().set_string("player_name", player_name);
    prefs().set_int("avatar_index", avatar_id);
    prefs().save();
    AvatarImage.show_avatar(avatar_id);

    sg_code = reply.data("sg_code");
    // The length tells whether a game is scheduled: an empty code fails this test, and no reminder
    // is considered.
    if (sg_code.size() == scheduled_code_length) {
        note_scheduled_game(reply.data("ngdt"));
    }
    Send_I_Quit(web(), user_id);
}

// The date is parsed before anything is shown or stored, so an unreadable one changes no
// preference. The original text is what gets stored, next to the code that the caller has put in
// sg_code.
void Menu::note_scheduled_game(const QString& ngdt) {
    const auto game_start = parse_service_time(ngdt);
    if (!game_start) {
        throw ParseError("the next scheduled game's start is no date");
    }
    reminder_.remind_if_soon(*game_start);
    prefs().set_string("NGD", ngdt);
    prefs().set_string("SG_Code", sg_code);
    prefs().save();
}

void Menu::OnButton(const QString& action) {
    click();
    if (action == u"Rate") {
        // Without a store page the button only clicks.
        if (const QString& store_page = platform().settings.store_page; !store_page.isEmpty()) {
            platform().device.open_url(store_page);
        }
        return;
    }
    if (action == u"Friends") {
        prefs().set_int("FT", 1);
        prefs().save();
    }
    // The actions in the table differ from one another, so at most one scene is loaded although
    // the loop runs on.
    for (const Destination& destination : destinations) {
        if (destination.action == action) {
            load_scene(destination.scene.toString());
        }
    }
}

// Asks for a name at most once. With neither key stored, it sets the mark, notes "Partner" as the
// scene to return to and opens the profile. From then on the mark alone is enough to go straight
// on, even if no name was entered.
void Menu::Play_Computer() {
    if (prefs().has("prompt_player_name") || prefs().has("player_name")) {
        load_scene(u"Partner"_s);
        return;
    }
    prefs().set_int("prompt_player_name", 1);
    store_return_scene(prefs(), u"Partner"_s);
    load_scene(u"Profile"_s);
}

// A code needs one of the two known lengths and characters that can be sent. An empty field is
// passed over without an error.
void Menu::Click_Join() {
    const QString code = EnterCode.text();
    const bool right_length = code.size() == private_code_length || code.size() == scheduled_code_length;
    if (right_length && is_sendable(code)) {
        join_game(code);
    } else if (!code.isEmpty()) {
        show_error();
    }
}

void Menu::join_game(const QString& code) {
    // The code reaches the waiting room through the preferences, so it is stored before the scene
    // changes.
    store_game_to_join(prefs(), code);
    load_scene(u"PregameWaitingRoom"_s);
}

void Menu::Click_Profile() {
    store_return_scene(prefs(), u"Menu"_s);
    load_scene(u"Profile"_s);
}

void Menu::toggle_sound(bool on) {
    // Set before the click, so that the click already obeys the new choice.
    set_sound_on(on);
    click();
    prefs().set_int("soundOn", on);
    prefs().save();
}

void Menu::show_menu() {
    MenuPanel.show();
    click();
}

void Menu::Privacy_Click() {
    open_web_page(platform(), u"privacy"_s);
    MenuPanel.hide();
}

void Menu::quit() const {
    platform().device.quit();
}

} // namespace meldhaven
