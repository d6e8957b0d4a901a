/*
 * Shows a built-in picture at once, or fetches an uploaded one and shows it when it arrives. The
 * id being waited for is kept in awaited_, which decides whether a finished download may still be
 * shown and whether loaded() is true. Fetched photos go into the stage's pictures, where later
 * requests find them.
 */
#include "ui/avatar_picture.h"

#include "platform/device.h"
#include "platform/images.h"
#include "platform/scene/stage.h"
#include "platform/web_service.h"
#include "ui/holders.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace meldhaven {

AvatarPicture::AvatarPicture(QQuickItem* parent) : Picture(parent) {
    set("round", true);
    set_source(avatar_sprites()[0]);
}

void AvatarPicture::show_avatar(int avatar_id) {
    avatar_id_ = avatar_id;
    if (avatar_id < first_uploaded_avatar) {
        show_picture(avatar_sprites()[avatar_id]);
    } else {
        if (!keep_on_failure_) {
            set_source(avatar_sprites()[0]);
        }
        // Set before the call, because a photo already at hand is shown there and clears it again.
        awaited_ = avatar_id;
        DownloadImage();
    }
    Q_EMIT avatarChanged();
}

void AvatarPicture::show_picture(const QString& name) {
    // Cancels the wait, so a download still under way can't replace this picture.
    awaited_.reset();
    set_source(name);
}

void AvatarPicture::itemChange(ItemChange change, const ItemChangeData& data) {
    Picture::itemChange(change, data);
    // A list row is given its id before it is put on the stage.
    if (change == ItemSceneChange && data.window && awaited_) {
        DownloadImage();
    }
}

void AvatarPicture::DownloadImage() {
    if (!stage()) {
        // The id stays awaited, and itemChange asks again once there is a window.
        return;
    }
    const QString path = u"userpics/%1.jpg"_s.arg(avatar_id_);
    if (stage()->pictures().has_photo(path)) {
        show_picture(path);
        return;
    }
    // The picture may be destroyed or given another id before the reply, hence the guarded pointer
    // and the copied id.
    WebService(stage()->platform())
        .download(path, [self = QPointer(this), path, id = avatar_id_](const QByteArray& bytes) {
            if (!self || !self->stage() || bytes.isEmpty()) {
                return;
            }
            if (decode_picture(bytes).isNull()) {
                self->stage()->platform().device.log(u"%1 failed: it is no picture"_s.arg(path));
                return;
            }
            // Stored even when overtaken: if 130 is asked for while 120 is loading, the photo of
            // 120 is kept but not shown.
            self->stage()->pictures().add_photo(path, bytes);
            if (self->awaited_ == id) {
                self->show_picture(path);
            }
        });
}

AvatarPicture& picture_of(const SceneObject& avatar) {
    return avatar.find<AvatarPicture>(u"Button/MaskImage/Avatar"_s);
}

} // namespace meldhaven
