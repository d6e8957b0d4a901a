// meldhaven: the game in a desktop window.
#include "app/desktop/desktop_app.h"
#include "platform/desktop/process.h"
#include "platform/desktop/read_settings.h"
#include "platform/real_clock.h"
#include "platform/scene/stage.h"
#include "ui/art/art.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>

#include <iostream>

using namespace meldhaven;
using namespace Qt::StringLiterals;

namespace {

constexpr QSize smallest_window{270, 480};
constexpr QSize icon_size{128, 128};
/// The rest is left for the title bar and some air.
constexpr double share_of_screen = 0.92;

void set_up_window(Stage& stage) {
    const QSize room = stage.screen()->availableSize() * share_of_screen;
    stage.resize(stage.size().scaled(room.boundedTo(stage.size()), Qt::KeepAspectRatio));
    stage.setMinimumSize(smallest_window);
    stage.setTitle(QGuiApplication::applicationName());
    stage.setIcon(QPixmap::fromImage(art::paint(u"app-icon"_s, icon_size)));
}

} // namespace

int main(int argc, char** argv) try {
    Settings settings = read_settings();
    QGuiApplication::setApplicationName(u"Meldhaven"_s);
    const auto application = connect_to_display(argc, argv);
    quit_on_signals(*application);
    if (settings.data_dir.isEmpty()) {
        settings.data_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

    RealClock clock;
    const DesktopApp app({.settings = settings}, clock);
    set_up_window(app.stage());
    app.stage().load_scene(u"Menu"_s);
    // After the scene has loaded, so that the first frame is the menu and not an empty window.
    clock.call_after(0s, [&] { app.stage().show(); });
    return application->exec();
} catch (const std::exception& error) {
    std::cerr << "meldhaven: " << error.what() << '\n';
    return EXIT_FAILURE;
}
