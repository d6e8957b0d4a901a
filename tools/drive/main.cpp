// meldhaven-drive: the real scenes without a display, worked through standard input. Standard output holds
// the answers and nothing else; the game's log goes to standard error.
#include "drive/commands.h"
#include "drive/driven_app.h"
#include "platform/desktop/read_settings.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

using namespace meldhaven;

namespace {

/// Nothing at the end of the input.
std::optional<QString> next_line(DrivenApp& app) {
    std::string line;
    app.keep_running_during([&] { std::getline(std::cin, line); });
    return std::cin ? std::optional(QString::fromStdString(line)) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) try {
    use_no_display();
    const QGuiApplication application(argc, argv);
    DrivenApp app(read_settings());

    while (const auto line = next_line(app)) {
        const QJsonObject answer = run_command(*line, app, app.platform().preferences);
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "meldhaven-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
