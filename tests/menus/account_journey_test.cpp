// An account's life against the service's core, by taps alone.
#include "menus/account_test.h"
#include "support/online_games.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;

struct AccountJourney : AccountTest {
    void log_in(const QString& password) {
        app.type("EmailInput", "ann@example.com");
        app.type("PasswordInput", password);
        tap_and_settle("Login_Click");
    }

    void search(const QString& name) {
        app.type("SearchText", name);
        tap_and_settle("SearchButton");
    }

    /// The names on a tab after a new visit, and so as the service has them.
    QStringList listed(const QString& tab, const QString& names) {
        open_and_settle("Profile");
        app.tap(tab);
        return app.texts(names);
    }

    void expect_unlogged(const QStringList& secrets) {
        const QString log = app.device.log_lines.join('\n');
        for (const QString& secret : secrets) {
            EXPECT_FALSE(log.contains(secret));
        }
        for (const SentRequest& sent : app.network.sent) {
            if (sent.payload.contains("<sk>") || sent.payload.contains("<password>")) {
                EXPECT_FALSE(log.contains(Common::base64encode(sent.payload)));
            }
        }
    }
};

TEST_F(AccountJourney, FromSignUpToDeletion) {
    app.open("Login");
    app.tap("Signup_Click");
    app.type("DisplayName", "Ann");
    app.type("SignupEmailInput", "ann@example.com");
    app.type("SignupPasswordInput", "first secret");
    app.type("ConfirmPasswordInput", "first secret");
    tap_and_settle("Create_Account_Click");
    EXPECT_EQ(app.text("LoggedIn"), "Logged in as: ann@example.com");
    const QString first_key = app.prefs.get_string("SK");

    app.type("PlayerName", "Änne & Co");
    app.type("Password", "second secret");
    app.type("Confirm", "second secret");
    tap_and_settle("UpdateButton");
    EXPECT_EQ(app.scene(), "Menu");

    open_and_settle("Profile");
    app.tap("LogoutButton");
    tap_and_settle("LoginButton");
    log_in("first secret");
    EXPECT_EQ(take_error(), "Incorrect email address or password...");
    app.tap("Forgot_Click");
    app.type("ResetEmailInput", "ann@example.com");
    tap_and_settle("Reset_Click");
    app.tap("Close_Confirmation");
    log_in("second secret");
    EXPECT_EQ(app.text("PlayerName"), "Änne & Co");
    const QString second_key = app.prefs.get_string("SK");

    app.tap("DeleteButton");
    tap_and_settle("confirm_delete");
    tap_and_settle("LoginButton");
    log_in("second secret");
    EXPECT_EQ(take_error(), "Incorrect email address or password...");
    expect_unlogged({"first secret", "second secret", first_key, second_key, app.settings.salt});
}

TEST_F(AccountJourney, AnotherPlayerIsFoundWithTheirPhotoThenAddedBlockedAndRemoved) {
    TestApp bob(world);
    const QString bobs_row = u"SearchRow_%1/"_s.arg(bob.log_in_as("Bob"));
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(Qt::red);
    bob.gallery.next_pick = {.status = GalleryPicker::Pick::Status::loaded, .picture = photo};
    bob.open("Avatar");
    bob.tap("browse_and_crop");
    bob.wait(1s);
    bob.tap("Click_Save");
    bob.wait(1s);

    app.log_in_as("Ann");
    open_and_settle("Profile");
    app.tap("FriendsToggle");
    search("Bob");
    const SceneObject& face = app.object(bobs_row + "Player");
    app.wait(1s);
    const QColor seen = app.shot().pixelColor(face.mapToScene(face.boundingRect().center()).toPoint());
    EXPECT_GT(seen.red() - seen.green(), 200);

    app.tap(bobs_row + "AddButton");
    tap_and_settle("Confirm_Friend");
    EXPECT_THAT(listed("FriendsToggle", "FriendName"), ElementsAre("Bob"));
    app.tap("remove_friend_click");
    tap_and_settle("confirm_remove_friend");
    EXPECT_THAT(listed("FriendsToggle", "NoFriends"), ElementsAre("You haven't added any friends"));

    search("Bob");
    app.tap(bobs_row + "BlockButton");
    tap_and_settle("Confirm_Block");
    EXPECT_THAT(listed("BlockedToggle", "BlockedName"), ElementsAre("Bob"));
    app.tap("remove_block_click");
    tap_and_settle("confirm_remove_block");
    EXPECT_THAT(listed("BlockedToggle", "NoBlocked"), ElementsAre("You haven't blocked any users"));
    expect_unlogged({app.prefs.get_string("SK")});
}

TEST_F(AccountJourney, AnUploadedPhotoStaysTheAvatarEverywhere) {
    app.log_in_as("Ann");
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(Qt::red);
    app.gallery.next_pick = {.status = GalleryPicker::Pick::Status::loaded, .picture = photo};
    open_and_settle("Avatar");
    tap_and_settle("browse_and_crop");
    const int uploaded = app.saved["avatar_index"].toInt();
    ASSERT_GE(uploaded, 100);

    tap_and_settle("MenuButton");
    ASSERT_EQ(app.scene(), "Profile");
    EXPECT_EQ(app.saved["avatar_index"].toInt(), uploaded);
    app.tap("LogoutButton");
    tap_and_settle("LoginButton");
    log_in("secret-Ann");
    EXPECT_EQ(app.saved["avatar_index"].toInt(), uploaded);

    TestApp bob(world);
    bob.log_in_as("Bob");
    join_by_code(bob, host_private_game(app));
    bob.wait(1s);
    // The host has the first server seat, which is at the guest's right.
    EXPECT_EQ(bob.picture(seat_panel(LocalSeat::opponent2)), u"userpics/%1.jpg"_s.arg(uploaded));
    EXPECT_EQ(seat_name(bob, LocalSeat::opponent2), "Ann");
}

} // namespace
} // namespace meldhaven
