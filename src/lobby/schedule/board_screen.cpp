/*
 * Start-up and layout shared by the screens that show one board. The start runs check_login, which
 * either hands over to the derived class through on_logged_in or leaves for the Login scene, so
 * set-up that needs a user belongs in that hook.
 */
#include "lobby/schedule/board_screen.h"

#include "ui/bands.h"
#include "ui/panels/menu_button.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr double board_width = 475;
constexpr std::array band_names{"Super thin...", "Normal Verticle", "Middle", "Horzontal"};

} // namespace

BoardScreen::BoardScreen(Scene& scene, const char* board_name) : Controller(scene), board_(find(board_name)) {
    bind("Click_Menu", [this] { Click_Menu(); });
    bind("close_window", [this](const QString& window) { close_window(window); });
}

// user_id was read at construction, so a later login does not change it in this object.
void BoardScreen::check_login() {
    if (is_logged_in()) {
        on_logged_in();
    } else {
        load_scene(u"Login"_s);
    }
}

void BoardScreen::place_board(const BoardLayout& layout) {
    board_.set_scale(layout.scale);
    board_.set_size({board_width, layout.height});
    board_.set_local_position({0, layout.y});
    place_menu_button(MenuButton, aspect());
}

void BoardScreen::log_band() const {
    // The index is unchecked, so screen_band has to stay below 4.
    log(QString::fromUtf8(band_names[screen_band(aspect())]));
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
