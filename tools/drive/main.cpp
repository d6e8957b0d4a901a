// meldhaven-drive: the real scenes without a display, worked through standard input.
#include "drive/commands.h"
#include "support/test_app.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

using namespace meldhaven;

int main(int argc, char** argv) {
    use_no_display();
    const QGuiApplication application(argc, argv);
    World world;
    TestApp app(world);

    for (std::string line; std::getline(std::cin, line);) {
        const QJsonObject answer = run_command(QString::fromStdString(line), app, app.prefs);
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
}
