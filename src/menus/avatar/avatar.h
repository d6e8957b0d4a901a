// The avatar chooser: step through the pictures and save one, or upload a photograph.
#pragma once

#include "menus/profile/error_message.h"
#include "ui/avatar_holder.h"
#include "ui/avatar_picture.h"

namespace meldhaven {

class Avatar : public Controller {
public:
    explicit Avatar(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;

    void Click_Save();
    void static_update();
    void online_update();
    void Click_Exit();
    enum class AfterUpdate { leave, stay };
    /// Tells the service the new picture; `after` says whether its acceptance closes the screen.
    Routine Send_Update(int avatar_id, AfterUpdate after);
    void store_avatar(int avatar_id);

    Routine browse_and_crop();
    void show_picked(const QByteArray& jpeg);
    Routine UploadAvatar(QByteArray jpeg);

    SceneObject& AvatarPanel = find("AvatarPanel");
    SceneObject& MenuButton = find("MenuButton");
    AvatarPicture& AvatarImage = picture_of(find("AvatarImage"));
    AvatarHolder holder_{AvatarImage, prefs()};
    ErrorMessage message_{scene(), "ErrorPopup"};

    /// -1 without a log-in or a network.
    int user_id = -1;
    int photos_picked_ = 0;
};

} // namespace meldhaven
