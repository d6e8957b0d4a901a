// The drop-down menu that the screens around the tables carry (TopMenu.qml, opened by a MenuButton).
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class TopMenu : public Component {
public:
    /// With `ads_on` the back key never leaves the scene, because the screen has its own way out.
    explicit TopMenu(Scene& scene, bool ads_on = false);

    bool shown() const { return Menu.shown(); }
    /// Closes the panel when it is open, else loads "Menu". The screen's controller passes the key on.
    void back_key();

private:
    void top_button_click();
    void hide_menu();
    void Change_Scene(const QString& name);

    SceneObject& Menu = find("TopMenu");
    const bool ads_on_;
};

} // namespace meldhaven
