#include "online/scenes.h"

namespace meldhaven {

SceneList online_scenes() {
    return {};
}

} // namespace meldhaven
