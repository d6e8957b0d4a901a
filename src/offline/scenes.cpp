#include "offline/scenes.h"

namespace meldhaven {

SceneList offline_scenes() {
    return {};
}

} // namespace meldhaven
