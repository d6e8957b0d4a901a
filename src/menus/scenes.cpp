#include "menus/scenes.h"

namespace meldhaven {

SceneList menus_scenes() {
    return {};
}

} // namespace meldhaven
