/*
 * Lists the online table's scene with its controller and QML file.
 */
#include "online/scenes.h"

#include "online/online_game.h"

namespace meldhaven {

SceneList online_scenes() {
    return {scene_entry<online::OnlineGame>("OnlineGame", "Online/OnlineGame.qml")};
}

} // namespace meldhaven
