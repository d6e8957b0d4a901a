#include "menus/scenes.h"

#include "menus/menu/menu.h"
#include "menus/options/options.h"

namespace meldhaven {

SceneList menus_scenes() {
    return {
        scene_entry<Menu>("Menu", "Menus/Menu.qml"),
        scene_entry<options>("Options", "Menus/Options.qml"),
    };
}

} // namespace meldhaven
