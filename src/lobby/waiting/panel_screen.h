// What the table list and the two waiting rooms have in common: one main panel (RoomPanel.qml), which an
// error pop-up replaces, and a drop-down menu.
#pragma once

#include "platform/scene/controller.h"
#include "ui/panels/top_menu.h"

namespace meldhaven {

class PanelScreen : public Controller {
protected:
    /// Binds Main_Menu.
    explicit PanelScreen(Scene& scene);

    virtual void show_error(const QString& text);
    /// Binds a button that clicks and loads another scene.
    void bind_exit(const char* handler, const QString& scene_name);

    void size_main_panel(QSizeF size);

    TopMenu top_menu_{scene()};

private:
    SceneObject& MainPanel = find("MainPanel");
    SceneObject& ErrorPopup = find("ErrorPopup");
    Widget& ErrorText = find<Widget>("ErrorText");
};

} // namespace meldhaven
