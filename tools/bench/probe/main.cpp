// meldhaven-probe: plays one scenario for meldhaven-bench in a shown window, prints its figures as a line of
// JSON, and stays as it is until it is ended, so that it can be watched from outside.
#include "app/app.h"
#include "app/desktop/desktop_app.h"
#include "platform/desktop/read_settings.h"
#include "platform/real_clock.h"
#include "probe/scenarios.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

using namespace meldhaven;

namespace {

/// The game as players get it, but for a fixed seed.
class LiveApp final : public Driver {
public:
    Stage& stage() const override { return app_.stage(); }

private:
    void pass_time(Seconds span) override {
        QEventLoop loop;
        clock_.call_after(span, [&] { loop.quit(); });
        loop.exec();
    }

    RealClock clock_;
    DesktopApp app_{{.settings = read_settings(), .seed = 1}, clock_};
};

QJsonObject scene_names() {
    QJsonObject names;
    for (const SceneEntry& entry : all_scenes()) {
        names[entry.name] = 0;
    }
    return names;
}

int report(const QJsonObject& figures) {
    std::cout << QJsonDocument(figures).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) try {
    const QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QString scenario = QGuiApplication::arguments().value(1);
    if (scenario == u"scenes") {
        return report(scene_names());
    }
    if (scenario == u"visit") {
        return report(visit(QGuiApplication::arguments().value(2)));
    }
    if (scenario == u"tour") {
        return report(tour());
    }
    if (scenario == u"deal" || scenario == u"long-game") {
        LiveApp app;
        return report(scenario == u"deal" ? deal(app) : long_game(app));
    }
    throw std::invalid_argument("give one of: scenes, visit SCENE, tour, deal, long-game");
} catch (const std::exception& error) {
    std::cerr << "meldhaven-probe: " << error.what() << '\n';
    return EXIT_FAILURE;
}
