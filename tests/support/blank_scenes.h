// Empty pages in place of screens, so that a test sees what is handed over before the next screen uses it up.
#pragma once

#include "app/app.h"
#include "platform/scene/controller.h"

namespace meldhaven {

/// The game's scenes, with an empty page for each of these.
inline SceneList scenes_with_blank(std::initializer_list<const char*> names) {
    SceneList scenes = all_scenes();
    for (const char* name : names) {
        std::erase_if(scenes, [&](const SceneEntry& entry) { return entry.name == QLatin1String(name); });
        scenes.push_back(scene_entry<Controller>(name, "Ui/Page.qml"));
    }
    return scenes;
}

} // namespace meldhaven
