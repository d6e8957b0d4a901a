// What the inbox and the two scheduling screens have in common: one framed board (Board.qml), a button that
// leads home (HomeButton.qml), and pop-ups that are closed by name.
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class BoardScreen : public Controller {
protected:
    explicit BoardScreen(Scene& scene);

    /// Narrow, upright, middle or wide: the row of a screen's layout table.
    std::size_t band() const;
    /// The band's name, for the log.
    QString band_name() const;
    void place_menu_button();
    void open_menu() const;

private:
    void Click_Menu() const;
    void close_window(const QString& window) const;

    SceneObject& MenuButton = find("MenuButton");
};

} // namespace meldhaven
