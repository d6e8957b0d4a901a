// Where an account screen's panel lies, and how large it is drawn, in each band of window shapes.
#pragma once

#include "platform/scene/scene_object.h"
#include "ui/bands.h"

namespace meldhaven {

struct PanelPlace {
    double scale;
    double y;
};

/// By screen_band.
using PanelPlaces = std::array<PanelPlace, 4>;

inline void place_panel(SceneObject& panel, const PanelPlaces& places, double aspect) {
    const PanelPlace& place = places[screen_band(aspect)];
    panel.set_scale(place.scale);
    panel.set_anchored_position({0, place.y});
}

} // namespace meldhaven
