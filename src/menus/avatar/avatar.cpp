/*
 * Lets the user step through pictures and save one, or pick a photograph from the gallery and
 * upload it. The user_id set in on_start splits both paths: below 0 a chosen picture is only
 * stored in the preferences and a photograph is uploaded under the device's id, otherwise the
 * service is also told which avatar the user now has. Both paths end in store_avatar, so the
 * preferences hold the latest choice.
 */
#include "menus/avatar/avatar.h"

#include "menus/login/account_replies.h"
#include "menus/panel_place.h"
#include "platform/images.h"
#include "platform/packages.h"
#include "platform/scene/stage.h"
#include "ui/panels/menu_button.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr PanelPlaces panel_places{{{1, 25}, {1.1, 0}, {1.2, 0}, {1.25, 0}}};
constexpr int device_id_length = 12;

} // namespace

Avatar::Avatar(Scene& scene) : Controller(scene) {
    bind("Click_Save", [this] { Click_Save(); });
    bind("Click_Exit", [this] { Click_Exit(); });
    bind("browse_and_crop", [this] { start(browse_and_crop()); });
    bind("next_avatar", [this] { holder_.next_avatar(); });
    bind("previous_avatar", [this] { holder_.previous_avatar(); });
}

void Avatar::on_start() {
    // Without a network the id is -1 even if one is stored, so Click_Save then takes the local
    // path instead of sending a request.
    user_id = web().reachable() ? prefs().get_int("User_ID", -1) : -1;
    // Made once and saved at once, so that later uploads from this device without a log-in carry
    // the same id.
    if (!prefs().has("Device_ID")) {
        prefs().set_string("Device_ID", Common::rand_string(device_id_length, platform().random));
        prefs().save();
    }
}

void Avatar::size_objects() {
    place_panel(AvatarPanel, panel_places, aspect());
    place_menu_button(MenuButton, aspect());
}

void Avatar::Click_Save() {
    if (user_id < 0) {
        static_update();
    } else {
        online_update();
    }
    click();
}

void Avatar::static_update() {
    store_avatar(holder_.current_index());
    load_scene(u"Profile"_s);
}

void Avatar::online_update() {
    // Stored before the reply is known. The screen closes only from Send_Update, once the service
    // has accepted the picture.
    store_avatar(holder_.current_index());
    start(Send_Update(holder_.current_index(), AfterUpdate::leave));
}

void Avatar::Click_Exit() {
    click();
    load_scene(u"Profile"_s);
}

Routine Avatar::Send_Update(int avatar_id, AfterUpdate after) {
    const Payload payload = Payload()
                                .add("version", Common::Get_Version())
                                .add("user_id", user_id)
                                .add("sk", prefs().get_string("SK", u"********"_s))
                                .add("avatar_id", avatar_id);
    const Reply reply = co_await web().send(u"update_avatar.php"_s, payload);
    // A refusal leaves the screen open under its message, whatever `after` says. An accepted
    // update closes it after Click_Save, but not after an upload, where the user goes on looking
    // at the new picture.
    if (const Verdict refusal = update_refusal(reply)) {
        message_.show_error(refusal->message);
    } else if (after == AfterUpdate::leave) {
        load_scene(u"Profile"_s);
    }
}

void Avatar::store_avatar(int avatar_id) {
    prefs().set_int("avatar_index", avatar_id);
    prefs().save();
}

Routine Avatar::browse_and_crop() {
    using Status = GalleryPicker::Pick::Status;
    const GalleryPicker::Pick pick = co_await platform().gallery.pick();
    // Cancelling and a failed load both end here with a line in the log and no message; the avatar
    // stays as it was.
    if (pick.status != Status::loaded) {
        log(pick.status == Status::cancelled ? u"Cancel by user"_s : u"Error : "_s + pick.error);
        co_return;
    }
    log(u"Image Location : "_s + pick.path);
    log(u"IMAGE LOADED, %1 pixels wide"_s.arg(pick.picture.width()));
    const QByteArray jpeg = encode_jpeg(Common::TexToTex2(pick.picture));
    // The photograph is shown before the upload starts, so the user sees it while the request is
    // on its way.
    show_picked(jpeg);
    co_await UploadAvatar(jpeg);
}

void Avatar::show_picked(const QByteArray& jpeg) {
    // A picture is only drawn anew when its name changes.
    const QString name = u"picked/%1"_s.arg(++photos_picked_);
    // The counter goes up before use, so the first photograph is picked/1 and the next picked/2.
    // The picture has to be registered under its name before AvatarImage is told to show it.
    scene().stage.pictures().add_photo(name, jpeg);
    AvatarImage.show_picture(name);
}

// The bytes are taken by value, so the coroutine keeps its own hold on them while it waits.
Routine Avatar::UploadAvatar(QByteArray jpeg) {
    HttpForm form{
        .file_field = u"UserPic"_s, .file_name = u"avatar.jpg"_s, .file_type = u"image/jpg"_s, .file = jpeg};
    if (user_id < 0) {
        form.fields[u"device_id"_s] = prefs().get_string("Device_ID");
    } else {
        form.fields[u"user_id"_s] = QString::number(user_id);
    }
    const Pending<Reply> upload = web().post(u"image_upload.php"_s, std::move(form));
    const Reply reply = co_await upload;
    log(u"Upload reply: "_s + reply.text);
    // The text of the tag is tested before it is read as a number. Without an id nothing is stored
    // and the profile update below is not sent.
    if (reply.data("avatar_id").isEmpty()) {
        message_.show_error(u"Server error, please try again later...");
        co_return;
    }
    const int avatar_id = reply.number("avatar_id");
    // From here the picture is shown by the id the service gave it, which replaces the local
    // picked/ name.
    AvatarImage.show_avatar(avatar_id);
    store_avatar(avatar_id);
    // The service keeps the photo apart until it is named as the avatar. Otherwise the profile would take
    // the old picture back from the service, and nobody else would see the new one.
    if (user_id >= 0) {
        co_await Send_Update(avatar_id, AfterUpdate::stay);
    }
}

} // namespace meldhaven
