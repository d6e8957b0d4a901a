/*
 * Drives the profile screen by control name: a test prepares the stored preferences and the
 * replies of the service, opens the scene, taps and types, and then compares what is shown, sent
 * and stored. A reply has to be scripted before the opening or tap that sends its request.
 * Together the tests follow a session from a guest's name through updates and failed user
 * information to logging out and deletion. Loops whose rounds end the session store it again at
 * the top of the next round.
 */
#include "menus/account_test.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ProfileTest : AccountTest {
    void type_new_password() {
        app.type("Password", "new secret");
        app.type("Confirm", "new secret");
    }
};

TEST_F(ProfileTest, AGuestGivesANameAndGoesOn) {
    app.prefs.set_string("last_scene", "Options");
    app.prefs.set_int("FT", 1);
    open_and_settle("Profile");
    EXPECT_EQ(app.text("PlayerName"), "");
    EXPECT_FALSE(app.shown("Password") || app.shown("LogoutButton") || app.shown("SearchText"));
    expect_sound_layout();

    // Sixteen characters are refused while typing and the field falls back to empty. The twelve
    // typed further down pass, so the limit lies between 12 and 15.
    app.type("PlayerName", "1234567890123456");
    EXPECT_EQ(take_error(), "Name is too long...");
    EXPECT_EQ(app.text("PlayerName"), "");

    // The bar is refused on the way out, not while typing, so both controls that leave the screen
    // are tried, and neither may store the name.
    app.type("PlayerName", "A|n");
    for (const char* way_on : {"UpdateButton", "AvatarImage"}) {
        tap_and_settle(way_on);
        EXPECT_EQ(take_error(), "A name can't contain <, | or a line break...");
        EXPECT_FALSE(app.prefs.has("player_name"));
    }

    app.type("PlayerName", "Twelve chars");
    tap_and_settle("UpdateButton");
    // The scene stored as last_scene decides where the update leads. The key is used up by that,
    // while the unrelated FT stays.
    EXPECT_EQ(app.scene(), "Options");
    EXPECT_EQ(app.saved["player_name"], "Twelve chars");
    EXPECT_EQ(app.saved["FT"], 1);
    EXPECT_FALSE(app.saved.contains("last_scene"));
    EXPECT_THAT(app.network.sent, IsEmpty());
}

TEST_F(ProfileTest, WithoutANetworkTheUserIsAGuest) {
    store_session();
    app.network.connected = false;
    const std::pair<const char*, const char*> ways_out[]{{"FriendsToggle", "Login"},
                                                         {"BlockedToggle", "Login"},
                                                         {"LoginButton", "Login"},
                                                         {"MenuButton", "Menu"}};
    for (const auto& [button, scene] : ways_out) {
        // A way out leaves the scene, so the screen is opened afresh for the next one. The session
        // itself stays stored throughout.
        app.open("Profile");
        tap_and_settle(button);
        EXPECT_EQ(app.scene(), scene);
    }
}

TEST_F(ProfileTest, TheServiceSaysWhoIsLoggedIn) {
    store_session();
    app.open("Profile");
    // Read before any time passes, so this is the text shown until the reply arrives.
    EXPECT_EQ(app.text("LoggedIn"), "Logged in to Meldhaven");
    app.wait(1s);

    // The 11 is the user id that the update and delete payloads carry too.
    EXPECT_THAT(app.network.payloads("get_user_info.php"), ElementsAre("<v>12</v><u>11</u><s>2</s>"));
    EXPECT_EQ(app.text("LoggedIn"), "Logged in as: ann@example.com");
    EXPECT_EQ(app.text("PlayerName"), "Ann");
    EXPECT_EQ(app.picture("AvatarImage"), "avatar/7");
    EXPECT_EQ(app.saved["player_name"], "Ann");
    EXPECT_EQ(app.saved["avatar_index"], 7);
    EXPECT_FALSE(app.shown("LoginButton"));
    expect_sound_layout();
}

TEST_F(ProfileTest, AMissingSessionKeyLeadsToTheLogInWithRepliesStillToCome) {
    store_session();
    app.prefs.remove("SK");
    open_and_settle("Profile");
    EXPECT_EQ(app.scene(), "Login");
    EXPECT_EQ(app.network.sent.size(), 3);
    // The reply about the user would store a name, as the test above shows. None may be stored
    // after the screen has given way to the log in.
    EXPECT_FALSE(app.prefs.has("player_name"));
}

TEST_F(ProfileTest, AnUpdateLeavesOnlyWhenTheServiceTookIt) {
    // Pairs of a reply and the message it must bring. An unreadable code brings no message, yet it
    // still counts as a refusal and the screen stays.
    const std::pair<QString, QString> refusals[]{
        {no_reply, check_connection}, {coded(9), went_wrong}, {coded(4), in_maintenance},
        {coded(3), update_app},       {coded(1), went_wrong}, {"<error>x</error>", ""},
    };
    store_session();
    open_and_settle("Profile");
    app.tap("UpdateButton");
    EXPECT_EQ(take_error(), "Please enter a new password...");

    app.type("PlayerName", "Annie");
    type_new_password();
    // "new secret" has ten characters, so the two masked fields together show twenty dots.
    EXPECT_EQ(app.text("Password") + app.text("Confirm"), QString(20, u'•'));
    // The passwords are typed once for all rounds, so a refused update must leave the fields
    // filled; otherwise the next round would be told to enter a password.
    for (const auto& [reply, message] : refusals) {
        script("update_user.php", reply);
        tap_and_settle("UpdateButton");
        EXPECT_EQ(take_error(), message);
        ASSERT_EQ(app.scene(), "Profile");
    }
    // The new name is kept on the device although the service has refused it six times.
    EXPECT_EQ(app.saved["player_name"], "Annie");
    EXPECT_EQ(app.network.payloads("update_user.php").first(),
              "<version>12</version><user_id>11</user_id><sk>key-of-ann</sk>"
              "<display_name>Annie</display_name><password>new secret</password>");

    // An empty reply that does arrive is a success here, unlike no_reply.
    script("update_user.php", "");
    tap_and_settle("UpdateButton");
    EXPECT_EQ(app.scene(), "Menu");
}

TEST_F(ProfileTest, AfterFailedUserInformationNoPasswordIsDroppedAndTheRightUserIsDeleted) {
    // The last reply has a name but no code, so Eve must not replace the stored name.
    for (const QString& reply : {no_reply, coded(1), u"<display_name>Eve</display_name>"_s}) {
        store_session();
        app.prefs.set_string("player_name", "Stored");
        script("get_user_info.php", reply);
        open_and_settle("Profile");
        EXPECT_EQ(app.text("PlayerName"), "Stored");

        type_new_password();
        tap_and_settle("UpdateButton");
        EXPECT_EQ(take_error(), check_connection);

        app.tap("DeleteButton");
        app.tap("confirm_delete");
        // The request is built from the stored id, key and name, so it still points at the right
        // user when the information failed.
        EXPECT_EQ(app.network.payloads("delete_user.php").last(),
                  "<user_id>11</user_id><sk>key-of-ann</sk><display_name>Stored</display_name>");
    }
    EXPECT_THAT(app.network.payloads("update_user.php"), IsEmpty());
}

TEST_F(ProfileTest, LoggingOutForgetsTheSessionAtOnceAndKeepsTheName) {
    store_session();
    open_and_settle("Profile");
    type_new_password();
    app.tap("LogoutButton");
    // The whole map is compared, so a leftover session key fails the test. No time passes after
    // the tap, so the session must be gone without waiting for a reply.
    EXPECT_EQ(app.saved, QVariantMap({{"player_name", "Ann"}, {"avatar_index", 7}}));
    EXPECT_TRUE(app.shown("LoginButton"));

    tap_and_settle("UpdateButton");
    EXPECT_EQ(app.scene(), "Menu") << "the hidden password fields stand in the way";
}

TEST_F(ProfileTest, DeletingLogsOutWhateverTheServiceSays) {
    store_session();
    open_and_settle("Profile");
    app.tap("DeleteButton");
    expect_sound_layout();
    app.tap("dismiss_delete");
    EXPECT_THAT(app.network.payloads("delete_user.php"), IsEmpty());

    // The first three replies pass without a message. The log out that follows is the same for all
    // five, even when nothing came back.
    const std::pair<QString, QString> cases[]{{coded(0), ""},
                                              {"", ""},
                                              {"<error>x</error>", ""},
                                              {coded(1), went_wrong},
                                              {no_reply, check_connection}};
    for (const auto& [reply, message] : cases) {
        store_session();
        script("delete_user.php", reply);
        open_and_settle("Profile");
        app.tap("DeleteButton");
        tap_and_settle("confirm_delete");
        EXPECT_EQ(take_error(), message);
        EXPECT_FALSE(app.saved.contains("SK") || app.saved.contains("User_ID"));
        EXPECT_TRUE(app.shown("LoginButton"));
    }
}

} // namespace
} // namespace meldhaven
