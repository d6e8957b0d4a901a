#include "menus/account_test.h"
#include "platform/images.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = GalleryPicker::Pick::Status;

struct AvatarTest : AccountTest {
    void upload(const QString& reply) {
        QImage photo(640, 640, QImage::Format_RGB32);
        photo.fill(Qt::red);
        app.gallery.next_pick = {.status = Status::loaded, .picture = photo};
        script("image_upload.php", reply);
        tap_and_settle("browse_and_crop");
    }

    HttpForm last_form() const {
        const auto posted = std::ranges::find(app.network.sent.rbegin(), app.network.sent.rend(),
                                              u"image_upload.php"_s, &SentRequest::endpoint);
        return posted == app.network.sent.rend() ? HttpForm() : posted->request.form.value();
    }
};

TEST_F(AvatarTest, AGuestsChoiceIsKeptOnlyWhenSaved) {
    app.prefs.set_int("avatar_index", 5);
    app.open("Avatar");
    expect_sound_layout();
    app.tap("next_avatar");
    tap_and_settle("MenuButton");
    EXPECT_EQ(app.picture("AvatarImage"), "avatar/5");

    app.type("PlayerName", "Ann");
    tap_and_settle("AvatarImage");
    app.tap("previous_avatar");
    tap_and_settle("Click_Save");
    EXPECT_EQ(app.text("PlayerName"), "Ann");
    EXPECT_EQ(app.saved["avatar_index"], 4);
    EXPECT_THAT(app.network.sent, IsEmpty());
}

TEST_F(AvatarTest, SavingLeavesOnlyWhenTheServiceTookIt) {
    const std::pair<QString, QString> refusals[]{
        {no_reply, check_connection}, {coded(9), went_wrong}, {coded(4), in_maintenance},
        {coded(3), update_app},       {coded(1), went_wrong}, {"<error>x</error>", ""},
    };
    store_session();
    app.open("Avatar");
    app.tap("next_avatar");
    for (const auto& [reply, message] : refusals) {
        script("update_avatar.php", reply);
        tap_and_settle("Click_Save");
        EXPECT_EQ(take_error(), message);
        ASSERT_EQ(app.scene(), "Avatar");
    }
    EXPECT_EQ(app.saved["avatar_index"], 30);
    EXPECT_EQ(app.network.payloads("update_avatar.php").first(),
              "<version>12</version><user_id>11</user_id><sk>key-of-ann</sk><avatar_id>30</avatar_id>");

    script("update_avatar.php", "");
    tap_and_settle("Click_Save");
    EXPECT_EQ(app.scene(), "Profile");
}

TEST_F(AvatarTest, AnUploadBecomesTheStoredAvatar) {
    store_session();
    app.open("Avatar");
    script("update_avatar.php", coded(0));
    upload("<avatar_id>154</avatar_id>");
    EXPECT_THAT(
        app.network.payloads("update_avatar.php"),
        ElementsAre(
            "<version>12</version><user_id>11</user_id><sk>key-of-ann</sk><avatar_id>154</avatar_id>"));
    EXPECT_EQ(app.scene(), "Avatar");
    EXPECT_EQ(take_error(), "");

    const HttpForm form = last_form();
    EXPECT_THAT(form.fields.keys(), ElementsAre("user_id"));
    EXPECT_EQ(form.fields["user_id"], "11");
    EXPECT_THAT(QStringList({form.file_field, form.file_name, form.file_type}),
                ElementsAre("UserPic", "avatar.jpg", "image/jpg"));
    EXPECT_EQ(decode_picture(form.file).size(), QSize(300, 300));
    EXPECT_EQ(app.saved["avatar_index"], 154);
    app.tap("next_avatar");
    EXPECT_EQ(app.picture("AvatarImage"), "avatar/0");
}

TEST_F(AvatarTest, AnUploadTheServiceWillNotTakeIsToldOnTheScreen) {
    store_session();
    app.open("Avatar");
    script("update_avatar.php", coded(4));
    upload("<avatar_id>154</avatar_id>");
    EXPECT_EQ(take_error(), in_maintenance);
    EXPECT_EQ(app.scene(), "Avatar");
    EXPECT_EQ(app.saved["avatar_index"], 154);
}

TEST_F(AvatarTest, AGuestUploadsUnderALastingDeviceId) {
    app.open("Avatar");
    const QString device_id = app.saved["Device_ID"].toString();
    EXPECT_EQ(device_id.size(), 12);

    app.open("Avatar");
    upload("<avatar_id>154</avatar_id>");
    EXPECT_EQ(last_form().fields, (QMap<QString, QString>{{"device_id", device_id}}));
    EXPECT_THAT(app.network.payloads("update_avatar.php"), IsEmpty());
    EXPECT_FALSE(app.device.log_lines.join('\n').contains(device_id));
}

TEST_F(AvatarTest, AFailedUploadKeepsThePhotoOnScreenAndTheOldAvatarStored) {
    const QString server_error = "Server error, please try again later...";
    const std::pair<QString, QString> cases[]{
        {no_reply, server_error}, {coded(1), server_error}, {"<avatar_id>x</avatar_id>", ""}};
    app.prefs.set_int("avatar_index", 5);
    app.open("Avatar");
    for (const Status status : {Status::cancelled, Status::error}) {
        app.gallery.next_pick = {.status = status};
        tap_and_settle("browse_and_crop");
    }
    EXPECT_THAT(app.network.sent, IsEmpty());

    for (const auto& [reply, message] : cases) {
        upload(reply);
        EXPECT_EQ(take_error(), message);
        EXPECT_NE(app.picture("AvatarImage"), "avatar/5");
        EXPECT_EQ(app.prefs.get_int("avatar_index"), 5);
    }
}

} // namespace
} // namespace meldhaven
