#include "lobby/scenes.h"

namespace meldhaven {

SceneList lobby_scenes() {
    return {};
}

} // namespace meldhaven
