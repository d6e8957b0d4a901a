// A character's tile on the opponents screen, which is lit while that character is chosen.
#pragma once

#include "platform/scene/scene_object.h"

namespace meldhaven {

class OpponentButton {
public:
    explicit OpponentButton(SceneObject& tile) : tile_(&tile) {}

    QString opponent_name() const { return tile_->name(); }
    bool selected() const { return tile_->property("selected").toBool(); }
    void Select() { tile_->set("selected", true); }
    void DeSelect() { tile_->set("selected", false); }

    bool operator==(const OpponentButton&) const = default;

private:
    SceneObject* tile_;
};

} // namespace meldhaven
