// Where a MenuButton goes on the screens that keep it at the left in a phone's narrow shapes.
#pragma once

namespace meldhaven {

class SceneObject;

void place_menu_button(SceneObject& MenuButton, double aspect);

} // namespace meldhaven
