#include "lobby/scenes.h"

#include "lobby/custom_table.h"

namespace meldhaven {

SceneList lobby_scenes() {
    return {
        scene_entry<CustomTable>("CustomTable", "Lobby/CustomTable.qml"),
    };
}

} // namespace meldhaven
