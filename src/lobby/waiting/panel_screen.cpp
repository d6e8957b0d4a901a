/*
 * Supplies what the panel screens share: the sound setting, buttons that lead to another scene,
 * the size of the main panel, and an error pop-up that takes the panel's place.
 */
#include "lobby/waiting/panel_screen.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr double side_margin = 5;

} // namespace

PanelScreen::PanelScreen(Scene& scene) : Controller(scene) {
    set_sound_on(prefs().get_int("soundOn") != 0);
    bind_exit("Main_Menu", u"Menu"_s);
}

void PanelScreen::show_error(const QString& text) {
    MainPanel.hide();
    ErrorText.set_text(text);
    ErrorPopup.show();
}

void PanelScreen::bind_exit(const char* handler, const QString& scene_name) {
    // The name is captured by value because the handler runs long after bind_exit has returned,
    // when a temporary passed as scene_name is gone.
    bind(handler, [this, scene_name] {
        click();
        load_scene(scene_name);
    });
}

void PanelScreen::size_main_panel(QSizeF size) {
    // The margin counts on both sides: a panel 100 wide asks for a content width of 110.
    canvas().set_content_width(size.width() + 2 * side_margin);
    MainPanel.set_size(size);
}

} // namespace meldhaven
