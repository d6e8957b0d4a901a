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

    /// The column of the screen's layout table that suits the window: 0 to 3, from thin to wide.
    std::size_t layout_band() const;
    void size_main_panel(QSizeF size);

    TopMenu top_menu_{scene()};

private:
    SceneObject& MainPanel = find("MainPanel");
    SceneObject& ErrorPopup = find("ErrorPopup");
    Widget& ErrorText = find<Widget>("ErrorText");
};

} // namespace meldhaven
