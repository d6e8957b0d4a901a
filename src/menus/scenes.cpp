#include "menus/scenes.h"

#include "menus/menu/menu.h"

namespace meldhaven {

SceneList menus_scenes() {
    return {
        scene_entry<Menu>("Menu", "Menus/Menu.qml"),
    };
}

} // namespace meldhaven
