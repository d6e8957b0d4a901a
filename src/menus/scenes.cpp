/*
 * Ties each screen's controller class to its QML file and to the name it is loaded by. Other code
 * passes that name to load_scene, as the profile does with "Login" and "Avatar", so both must
 * change together.
 */
#include "menus/scenes.h"

#include "menus/avatar/avatar.h"
#include "menus/how_to_play/howtoplay.h"
#include "menus/login/login_script.h"
#include "menus/menu/menu.h"
#include "menus/options/options.h"
#include "menus/profile/profile.h"
#include "menus/stats/stats.h"

namespace meldhaven {

SceneList menus_scenes() {
    return {
        scene_entry<Avatar>("Avatar", "Menus/AvatarChooser.qml"),
        scene_entry<howtoplay>("HowToPlay", "Menus/HowToPlay.qml"),
        scene_entry<LoginScript>("Login", "Menus/Login.qml"),
        scene_entry<Menu>("Menu", "Menus/Menu.qml"),
        scene_entry<options>("Options", "Menus/Options.qml"),
        scene_entry<Profile>("Profile", "Menus/Profile.qml"),
        scene_entry<Stats>("Stats", "Menus/Stats.qml"),
    };
}

} // namespace meldhaven
