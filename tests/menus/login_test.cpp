/*
 * Drives the login screen's three forms (log-in, sign-up and password reset) against scripted
 * replies. Most tests script a reply, fill a form, submit it and let time pass, then look at the
 * panel shown and at the preferences. Tables of Refused rows run many replies through one opened
 * screen, so a row also depends on the state its predecessor left in the form. A session may reach
 * the store just when the whole reply is usable.
 */
#include "menus/account_test.h"

namespace meldhaven {
namespace {

using testing::IsEmpty;

// The least a successful log-in needs: a readable, nonzero user_id together with an sk. The
// refusal tables drop or spoil one of the two.
const QString session = "<user_id>11</user_id><sk>key-of-ann</sk>";
const QString working_on_updates = "Sorry we're working on updates, please try again later...";

// One table row: the scripted reply, the error header and message it must bring up, and whether
// the form's email field must be empty afterwards.
struct Refused {
    QString reply, header, message;
    bool empties_email = false;
};

struct LoginTest : AccountTest {
    LoginTest() { app.open("Login"); }

    // The password has 11 characters, which the check of the masked field counts on.
    void fill_login() {
        app.type("EmailInput", "ann@example.com");
        app.type("PasswordInput", "open sesame");
    }

    void fill_signup() {
        app.type("DisplayName", "Ann");
        app.type("SignupEmailInput", "ann@example.com");
        app.type("SignupPasswordInput", "open sesame");
        app.type("ConfirmPasswordInput", "open sesame");
    }

    // Expects an error with all three form panels hidden and no session stored. Both session keys
    // are checked, since half a session would also be a failure.
    void expect_error(const QString& header, const QString& message) {
        EXPECT_FALSE(app.shown("LoginPanel") || app.shown("SignupPanel") || app.shown("ForgotPanel"));
        EXPECT_EQ(app.text("ErrorHeader"), header);
        EXPECT_EQ(take_error(), message);
        EXPECT_FALSE(app.prefs.has("User_ID") || app.prefs.has("SK"));
    }
};

TEST_F(LoginTest, ALogInStoresTheSessionAndReturnsToTheCallingScreen) {
    // A code that the log-in does not name is no refusal.
    for (const QString& code : {QString(), coded(2)}) {
        SCOPED_TRACE(code.toStdString());
        app.open("Login");
        // Clears what the previous pass stored; otherwise the second pass could succeed on the
        // first one's session.
        app.prefs.remove("User_ID");
        app.prefs.remove("SK");
        // Set after the screen has opened, so the target must be read when the log-in succeeds.
        // The log-in also uses it up: last_scene must be gone from the saved values below.
        app.prefs.set_string("last_scene", "Options");
        app.prefs.save();
        script("login.php", code + session + "<display_name>Ann</display_name><avatar_id>7</avatar_id>");
        fill_login();
        EXPECT_EQ(app.text("PasswordInput"), QString(11, u'•'));
        app.press_key(Qt::Key_Return);
        app.wait(1s);

        // Takes the last payload because each pass of the loop sends one of its own.
        EXPECT_EQ(app.network.payloads("login.php").last(),
                  "<version>12</version><email>ann@example.com</email><password>open sesame</password>");
        EXPECT_EQ(app.saved["User_ID"], 11);
        EXPECT_EQ(app.saved["SK"], "key-of-ann");
        EXPECT_EQ(app.saved["player_name"], "Ann");
        EXPECT_EQ(app.saved["avatar_index"], 7);
        EXPECT_FALSE(app.saved.contains("last_scene"));
        EXPECT_EQ(app.scene(), "Options");
    }
}

TEST_F(LoginTest, RefusedLogInsStoreNothing) {
    // Code 9 is refused even with a complete session behind it. The last three rows show that code
    // 0 is not enough either: a missing sk, a user_id of 0 and a user_id that is no number all end
    // as a server error.
    const Refused cases[]{
        {no_reply, "Network Error", check_connection},
        {coded(1), "LOGIN FAILED", "Incorrect email address or password...", true},
        {coded(3), "UPDATE NEEDED", update_app},
        {coded(4), "SERVER DOWN", working_on_updates},
        {coded(9) + session, "SERVER ERROR", went_wrong},
        {"<html>Welcome to the hotel</html>", "SERVER ERROR", went_wrong},
        {coded(0) + "<user_id>11</user_id>", "SERVER ERROR", went_wrong},
        {coded(0) + "<user_id>0</user_id><sk>key</sk>", "SERVER ERROR", went_wrong},
        {coded(0) + "<user_id>x</user_id><sk>key</sk>", "SERVER ERROR", went_wrong},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.reply.toStdString());
        script("login.php", refused.reply);
        // Filled again for each row, because the row for code 1 empties both fields and a blank
        // email would be stopped before sending.
        fill_login();
        tap_and_settle("Login_Click");
        expect_error(refused.header, refused.message);
        EXPECT_EQ(app.text("EmailInput").isEmpty(), refused.empties_email);
        EXPECT_EQ(app.text("PasswordInput").isEmpty(), refused.empties_email);
    }
    // A value that should be a number but can't be read leaves LoginPanel up without an error. In
    // the second reply a good session comes before the bad avatar_id, so nothing may be stored
    // until the whole reply has been read. The form needs no refill, as the last row above left
    // its entries in place.
    for (const QString& unreadable :
         QStringList{"<error>x</error>" + session, session + "<avatar_id>x</avatar_id>"}) {
        script("login.php", unreadable);
        tap_and_settle("Login_Click");
        EXPECT_TRUE(app.shown("LoginPanel"));
        EXPECT_FALSE(app.prefs.has("User_ID") || app.prefs.has("player_name"));
    }
}

TEST_F(LoginTest, RefusedSignUpsKeepOnlyTheName) {
    const Refused cases[]{
        {no_reply, "NETWORK ERROR", check_connection},
        {coded(1), "EMAIL EXISTS", "An account with this email already exists...", true},
        {coded(2), "INVALID EMAIL", "Please be sure to enter a valid email address..."},
        {coded(3), "UPDATE REQUIRED", update_app},
        {coded(4), "MAINTENANCE", in_maintenance},
        {coded(9) + session, "SERVER ERROR", went_wrong},
        {coded(0), "SERVER ERROR", went_wrong},
    };
    app.prefs.set_int("avatar_index", 5);
    app.tap("Signup_Click");
    EXPECT_EQ(app.text("DisplayName"), "Player");
    fill_signup();
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.reply.toStdString());
        script("new_user.php", refused.reply);
        // Retypes just the email, which the row for code 1 empties; the name and both passwords
        // must outlast each refusal.
        app.type("SignupEmailInput", "ann@example.com");
        tap_and_settle("Create_Account_Click");
        expect_error(refused.header, refused.message);
        EXPECT_EQ(app.text("SignupEmailInput").isEmpty(), refused.empties_email);
    }
    // The name is kept although no sign-up succeeded, so storing it does not wait for a good
    // reply.
    EXPECT_EQ(app.saved["player_name"], "Ann");
    // The avatar_id of 5 comes from the stored avatar_index, not from the form.
    EXPECT_EQ(app.network.payloads("new_user.php").first(),
              "<version>12</version><display_name>Ann</display_name><email>ann@example.com</email>"
              "<password>open sesame</password><avatar_id>5</avatar_id>");
}

TEST_F(LoginTest, AResetAlwaysEndsInAPanel) {
    const Refused cases[]{
        {no_reply, "Network Error", check_connection},
        {coded(1), "RESET FAILED", "Unable to find an account for this email address...", true},
        {coded(4), "SERVER DOWN", working_on_updates},
        {coded(9), "SERVER ERROR", went_wrong},
        {coded(2), "SERVER ERROR", went_wrong},
        {"<error>x</error>", "SERVER ERROR", went_wrong},
    };
    // ForgotPanel must vanish at the tap, before the reply has had time to arrive; the wait then
    // lets the reply bring up the next panel.
    const auto reset = [&](const QString& reply) {
        script("password_reset.php", reply);
        app.type("ResetEmailInput", "ann@example.com");
        app.tap("Reset_Click");
        EXPECT_FALSE(app.shown("ForgotPanel"));
        app.wait(1s);
    };
    app.tap("Forgot_Click");
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.reply.toStdString());
        reset(refused.reply);
        expect_error(refused.header, refused.message);
        EXPECT_EQ(app.text("ResetEmailInput").isEmpty(), refused.empties_email);
    }

    // Kept out of the table because the way on differs: after this error the form is opened again
    // from LoginPanel, while the loop types into it straight after each error.
    reset(coded(3));
    expect_error("UPDATE NEEDED", update_app);
    app.tap("LoginPanel/Forgot_Click");
    reset("");
    expect_sound_layout();
    // A reset that is accepted ends in a confirmation, and closing that leads back to LoginPanel.
    app.tap("ResetConfiration/Close_Confirmation");
    EXPECT_TRUE(app.shown("LoginPanel"));
}

TEST_F(LoginTest, AFormThatFailsItsChecksIsNeitherStoredNorSent) {
    const std::pair<const char*, const char*> forms[]{{"Signup_Click", "Close_Signup"},
                                                      {"Forgot_Click", "Close_Forgot"}};
    for (const auto& [opener, closer] : forms) {
        app.tap(opener);
        expect_sound_layout();
        // The submit control depends on which of the two panels the opener brought up.
        app.tap(app.shown("SignupPanel") ? "Create_Account_Click" : "Reset_Click");
        expect_error("EMAIL BLANK", "Please enter your email address...");
        app.tap(closer);
    }
    expect_sound_layout();
    fill_login();
    // The request puts the password between tags, so a < in it could end the element early. It is
    // turned away before anything is sent.
    app.type("PasswordInput", "open</password>");
    app.tap("Login_Click");
    expect_sound_layout();
    expect_error("CHECK PASSWORD", "A password can't contain the < sign...");
    EXPECT_THAT(app.network.sent, IsEmpty());
    // A sign-up stores the name even when the service refuses it, so its absence shows that the
    // blank form was stopped earlier.
    EXPECT_FALSE(app.prefs.has("player_name"));
}

TEST_F(LoginTest, LeavingDropsTheReplyStillToCome) {
    script("login.php", session);
    fill_login();
    app.tap("Login_Click");
    // Leaves while the reply is still under way; the wait gives it time to arrive, and its session
    // must not be stored.
    app.back();
    app.wait(1s);
    EXPECT_EQ(app.scene(), "Menu");
    EXPECT_FALSE(app.prefs.has("SK"));

    app.open("Login");
    tap_and_settle("Close_Login");
    EXPECT_EQ(app.scene(), "Menu");
}

} // namespace
} // namespace meldhaven
