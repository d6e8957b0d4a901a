/*
 * Runs the drop-down menu: its handlers toggle it, hide it, change the scene or quit. The screen's
 * controller hands the back key to back_key.
 */
#include "ui/panels/top_menu.h"

#include "platform/device.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

TopMenu::TopMenu(Scene& scene, bool ads_on) : Component(scene), ads_on_(ads_on) {
    bind("top_button_click", [this] { top_button_click(); });
    bind("hide_menu", [this] { hide_menu(); });
    bind("Change_Scene", [this](const QString& name) { Change_Scene(name); });
    bind("exit_game", [this] { platform().device.quit(); });
}

void TopMenu::back_key() {
    // An open menu uses up the key, so leaving the scene takes a second press.
    if (shown()) {
        Menu.hide();
    } else if (!ads_on_) {
        load_scene(u"Menu"_s);
    }
}

void TopMenu::top_button_click() {
    click();
    Menu.set_shown(!shown());
}

void TopMenu::hide_menu() {
    click();
    Menu.hide();
}

void TopMenu::Change_Scene(const QString& name) {
    click();
    load_scene(name);
}

} // namespace meldhaven
