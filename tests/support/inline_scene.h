// A scene written out in a test, for trying the engine and the shared controls without a real screen.
#pragma once

#include "platform/scene/controller.h"
#include "platform/scene/stage.h"
#include "support/testing.h"

#include <QTemporaryFile>

namespace meldhaven {

/// Lets a test do everything that a controller can. It records the handler "note" and the engine's events.
struct OpenController : Controller {
    explicit OpenController(Scene& scene) : Controller(scene) {
        bind("note", [this](const QVariant& argument) { notes.append(argument.toString()); });
    }

    using Controller::bind, Controller::canvas, Controller::find, Controller::load_scene, Controller::scene,
        Controller::start, Controller::web;

    void size_objects() override { aspects.push_back(aspect()); }
    void on_back_key() override { notes.append(u"back"_s); }
    void on_touch() override { ++touches; }

    QStringList notes;
    std::vector<double> aspects;
    int touches = 0;
};

/// An app whose scenes "First" and "Second" are both a Page with the given content. "First" is open.
class InlineScene {
public:
    explicit InlineScene(const QByteArray& content) : app(world, scenes(content)) { app.open(u"First"_s); }

    OpenController& controller() const { return dynamic_cast<OpenController&>(*app.stage().controller()); }

private:
    SceneList scenes(const QByteArray& content) {
        file_.open();
        file_.write("import QtQuick\nimport Meldhaven.Engine\nimport Meldhaven.Ui\nPage {\n" + content +
                    "\n}");
        file_.flush();
        SceneList list{scene_entry<OpenController>("First", ""), scene_entry<OpenController>("Second", "")};
        for (SceneEntry& entry : list) {
            entry.source = QUrl::fromLocalFile(file_.fileName()).toString();
        }
        return list;
    }

    QTemporaryFile file_;

public:
    World world;
    TestApp app;
};

} // namespace meldhaven
