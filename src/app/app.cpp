/*
 * Joins the scene lists of the menus, offline, lobby and online parts, and builds a Stage from
 * such a list, the platform and the art functions. A caller may pass its own list instead of the
 * full one.
 */
#include "app/app.h"

#include "lobby/scenes.h"
#include "menus/scenes.h"
#include "offline/scenes.h"
#include "online/scenes.h"
#include "platform/scene/stage.h"
#include "ui/art/art.h"

#include <QQmlExtensionPlugin>

// Statically linked QML plugins must be imported by name, or the linker may drop them and their
// modules would not load.
Q_IMPORT_QML_PLUGIN(Meldhaven_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_UiPlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_TablePlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_OfflinePlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_MenusPlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Meldhaven_OnlinePlugin)

namespace meldhaven {

SceneList all_scenes() {
    SceneList scenes;
    for (const SceneList& folder : {menus_scenes(), offline_scenes(), lobby_scenes(), online_scenes()}) {
        scenes.insert(scenes.end(), folder.begin(), folder.end());
    }
    return scenes;
}

std::unique_ptr<Stage> make_stage(const Platform& platform, SceneList scenes) {
    return std::make_unique<Stage>(platform, std::move(scenes), Artist{art::paint, art::natural_size});
}

} // namespace meldhaven
