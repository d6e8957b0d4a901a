/*
 * Picks the left side for aspects below 0.58 and the right from 0.58 on, with the same 55-unit
 * inset mirrored.
 */
#include "ui/panels/menu_button.h"

#include "platform/scene/scene_object.h"

namespace meldhaven {

void place_menu_button(SceneObject& MenuButton, double aspect) {
    constexpr double right_corner_from = 0.58;
    const bool at_left = aspect < right_corner_from;
    MenuButton.set_anchor(at_left ? QPointF(0, 1) : QPointF(1, 1));
    MenuButton.set_anchored_position(at_left ? QPointF(55, -50) : QPointF(-55, -50));
}

} // namespace meldhaven
