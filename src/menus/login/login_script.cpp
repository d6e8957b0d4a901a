/*
 * Checks the account forms locally, sends them to the service in coroutines and turns the answer
 * into an error panel, a confirmation or a change of scene. A click handler starts its routine
 * only once validation gives no refusal. The routine then asks for the refusal that fits its
 * reply; log-in and sign-up finish in login_success, which saves the session and leaves, while a
 * reset stays on this screen. Panels change through show_only, and show_error also notes the panel
 * that dismiss_error brings back.
 */
#include "menus/login/login_script.h"

#include "menus/login/account_replies.h"
#include "menus/panel_place.h"
#include "ui/account.h"
#include "ui/return_scene.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr PanelPlaces panel_places{{{1, 25}, {1.1, 25}, {1.25, 0}, {1.3, 0}}};
constexpr PanelPlaces error_places{{{1, 75}, {1.1, 75}, {1.25, 50}, {1.3, 25}}};

Payload versioned() {
    return Payload().add("version", Common::Get_Version());
}

bool has_code(const Reply& reply, int code) {
    return Common::parse_int(reply.data("error")) == code;
}

} // namespace

// The stored name is loaded here so that the sign-up form can offer it before anything has been
// typed.
LoginScript::LoginScript(Scene& scene) : Controller(scene), display_name(stored_player_name(prefs())) {
    bind("Login_Click", [this] { Login_Click(); });
    bind("Signup_Click", [this] { Signup_Click(); });
    bind("Forgot_Click", [this] { show_only(ForgotPanel); });
    bind("Create_Account_Click", [this] { Create_Account_Click(); });
    bind("Reset_Click", [this] { Reset_Click(); });
    bind("Close_Login", [this] { Close_Login(); });
    bind("dismiss_error", [this] { dismiss_error(); });
    for (const char* handler : {"Close_Signup", "Close_Forgot", "Close_Confirmation"}) {
        bind(handler, [this] { show_only(LoginPanel); });
    }
}

void LoginScript::size_objects() {
    for (SceneObject* panel : panels_) {
        place_panel(*panel, panel == &ErrorPanel ? error_places : panel_places, aspect());
    }
}

void LoginScript::on_back_key() {
    load_scene(u"Menu"_s);
}

void LoginScript::Login_Click() {
    if (const Verdict refusal = validate_login(EmailInput.text(), PasswordInput.text())) {
        show_error(*refusal, LoginPanel);
        return;
    }
    start(Check_Login(EmailInput.text(), PasswordInput.text()));
}

void LoginScript::Signup_Click() {
    show_only(SignupPanel);
    // The field is refilled at each opening from the last submitted or stored name, so text typed
    // but never submitted is replaced.
    DisplayName.set_text(display_name);
}

void LoginScript::Create_Account_Click() {
    // Kept before the checks, so a refused name is still there when the form is opened again.
    display_name = DisplayName.text();
    const QString email = SignupEmailInput.text();
    const QString password = SignupPasswordInput.text();
    if (const Verdict refusal = validate_signup(display_name, email, password, ConfirmPasswordInput.text())) {
        show_error(*refusal, SignupPanel);
        return;
    }
    // Saved before the request goes out, so the name stays the player's local name even if the
    // service refuses the account.
    prefs().set_string("player_name", display_name);
    prefs().save();
    start(Send_Signup(display_name, email, password));
}

void LoginScript::Reset_Click() {
    if (const Verdict refusal = validate_reset(ResetEmailInput.text())) {
        show_error(*refusal, ForgotPanel);
        return;
    }
    // Has to come before the start: the routine ends by showing a panel of its own, and that one
    // must be the last shown.
    show_only(ResetUnderWay);
    start(Send_Reset(ResetEmailInput.text()));
}

void LoginScript::Close_Login() {
    click();
    load_scene(u"Menu"_s);
}

void LoginScript::dismiss_error() {
    click();
    show_only(*errorReturnPanel);
}

// The strings are taken by value because the coroutine suspends at co_await, and references to the
// caller's arguments could dangle by the time the reply arrives.
Routine LoginScript::Check_Login(QString email, QString password) {
    const Payload payload = versioned().add("email", email).add("password", password);
    const Reply reply = co_await web().send(u"login.php"_s, payload);
    if (const Verdict refusal = login_refusal(reply)) {
        // Only this code empties the fields. After another refusal, such as maintenance, the input
        // stays and can be sent again unchanged.
        if (has_code(reply, account_code::failed)) {
            EmailInput.set_text({});
            PasswordInput.set_text({});
        }
        show_error(*refusal, LoginPanel);
        co_return;
    }
    // The number comes first: when it cannot be read, nothing has been stored.
    prefs().set_int("avatar_index", reply.number("avatar_id"));
    prefs().set_string("player_name", reply.data("display_name"));
    login_success(reply);
}

Routine LoginScript::Send_Signup(QString name, QString email, QString password) {
    // The picture chosen on this device goes along with the new account, whereas a log-in takes
    // the picture from the service and overwrites the local one.
    const Payload payload = versioned()
                                .add("display_name", name)
                                .add("email", email)
                                .add("password", password)
                                .add("avatar_id", prefs().get_int("avatar_index"));
    const Reply reply = co_await web().send(u"new_user.php"_s, payload);
    if (const Verdict refusal = signup_refusal(reply)) {
        if (has_code(reply, account_code::failed)) {
            SignupEmailInput.set_text({});
        }
        show_error(*refusal, SignupPanel);
        co_return;
    }
    login_success(reply);
}

Routine LoginScript::Send_Reset(QString email) {
    const Payload payload = versioned().add("email", email);
    const Reply reply = co_await web().send(u"password_reset.php"_s, payload);
    if (const Verdict refusal = reset_refusal(reply)) {
        if (has_code(reply, account_code::failed)) {
            ResetEmailInput.set_text({});
        }
        // ResetUnderWay is never the panel to return to: the request is over by then, and nothing
        // would follow it.
        show_error(*refusal, has_code(reply, account_code::client_too_old) ? LoginPanel : ForgotPanel);
        co_return;
    }
    show_only(ResetConfiration);
}

// The save here also writes the picture and name that Check_Login set without saving. The user
// number is read before the session key is stored, so an unreadable number leaves no half-written
// session.
void LoginScript::login_success(const Reply& reply) {
    prefs().set_int("User_ID", reply.number("user_id"));
    prefs().set_string("SK", reply.data("sk"));
    prefs().save();
    load_scene(take_return_scene(scene().stage, u"Profile"_s));
}

void LoginScript::show_error(const Refusal& refusal, SceneObject& ReturnPanel) {
    ErrorHeader.set_text(refusal.header.toString());
    ErrorText.set_text(refusal.message.toString());
    errorReturnPanel = &ReturnPanel;
    show_only(ErrorPanel);
}

// Panels are compared by address, so exactly one of them ends up visible as long as the argument
// is a member of panels_.
void LoginScript::show_only(SceneObject& shown) {
    // A hidden field would keep the keyboard.
    canvas().forceActiveFocus();
    for (SceneObject* panel : panels_) {
        panel->set_shown(panel == &shown);
    }
}

} // namespace meldhaven
