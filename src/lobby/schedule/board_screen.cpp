#include "lobby/schedule/board_screen.h"

#include "ui/bands.h"
#include "ui/panels/menu_button.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr std::array band_names{"Super thin...", "Normal Verticle", "Middle", "Horzontal"};

} // namespace

BoardScreen::BoardScreen(Scene& scene) : Controller(scene) {
    bind("Click_Menu", [this] { Click_Menu(); });
    bind("close_window", [this](const QString& window) { close_window(window); });
}

std::size_t BoardScreen::band() const {
    return aspect_band(aspect(), {0.51, 0.58, 0.8});
}

QString BoardScreen::band_name() const {
    return QString::fromUtf8(band_names[band()]);
}

void BoardScreen::place_menu_button() {
    meldhaven::place_menu_button(MenuButton, aspect());
}

void BoardScreen::open_menu() const {
    load_scene(u"Menu"_s);
}

void BoardScreen::Click_Menu() const {
    click();
    open_menu();
}

void BoardScreen::close_window(const QString& window) const {
    canvas().find(window).hide();
}

} // namespace meldhaven
