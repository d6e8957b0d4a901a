// The whole game on a given platform. The program, the driver and the tests all start it from here.
#pragma once

#include "platform/platform.h"
#include "platform/scene/scene_list.h"

namespace meldhaven {

class Stage;

SceneList all_scenes();

/// The game's window with no scene open yet.
std::unique_ptr<Stage> make_stage(const Platform& platform, SceneList scenes = all_scenes());

} // namespace meldhaven
