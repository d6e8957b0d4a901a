/*
 * Lists the offline scenes, each with its controller, name and QML file; `load_scene` calls such
 * as those for "Partner" and "Table" depend on these names.
 */
#include "offline/scenes.h"

#include "offline/game/maingame.h"
#include "offline/setup/opponents.h"
#include "offline/setup/partner.h"
#include "offline/setup/scoring.h"

namespace meldhaven {

SceneList offline_scenes() {
    return {
        scene_entry<Opponents>("Opponents", "Offline/Opponents.qml"),
        scene_entry<Partner>("Partner", "Offline/Partner.qml"),
        scene_entry<Scoring>("Scoring", "Offline/Scoring.qml"),
        scene_entry<maingame>("Table", "Offline/MainGame.qml"),
    };
}

} // namespace meldhaven
