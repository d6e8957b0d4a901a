// One real screen among empty ones, so that a test sees what it hands over before the next screen uses it up.
#pragma once

#include "platform/scene/controller.h"
#include "support/testing.h"

namespace meldhaven {

inline SceneList lone_scene(const QString& name, std::initializer_list<const char*> empty_scenes) {
    SceneList scenes = all_scenes();
    std::erase_if(scenes, [&](const SceneEntry& entry) { return entry.name != name; });
    for (const char* empty : empty_scenes) {
        scenes.push_back(scene_entry<Controller>(empty, "Ui/Page.qml"));
    }
    return scenes;
}

} // namespace meldhaven
