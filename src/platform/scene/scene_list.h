// The screens that can be loaded by name.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace meldhaven {

class Controller;
class Scene;

struct SceneEntry {
    QString name;
    /// The address of the scene's QML file.
    QString source;
    std::unique_ptr<Controller> (*make_controller)(Scene& scene);
};

using SceneList = std::vector<SceneEntry>;

/// `qml_file` is the module's folder and the file, as in "Menus/Menu.qml".
template <typename ControllerType>
SceneEntry scene_entry(const char* name, const char* qml_file) {
    return {
        QString::fromUtf8(name), QStringLiteral("qrc:/qml/Meldhaven/") + QString::fromUtf8(qml_file),
        [](Scene& scene) -> std::unique_ptr<Controller> { return std::make_unique<ControllerType>(scene); }};
}

} // namespace meldhaven
