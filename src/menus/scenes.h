// The screens of this folder, for the app's scene list.
#pragma once

#include "platform/scene/scene_list.h"

namespace meldhaven {

SceneList menus_scenes();

} // namespace meldhaven
