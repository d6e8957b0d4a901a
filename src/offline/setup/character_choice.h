// What the partner and the opponents screens share: the user's badge, the menu and the grid of characters.
#pragma once

#include "foundation/seats.h"
#include "platform/scene/controller.h"
#include "ui/panels/top_menu.h"

namespace meldhaven {

/// CharacterChoice.qml. Each tile is named after its character, and calls "OnButton" with that name.
class CharacterChoice : public Component {
public:
    /// The tiles show how well each character plays in `seat`. The profile leads back to `scene_name`.
    CharacterChoice(Scene& scene, QString scene_name, LocalSeat seat);

    /// Null when no character has the name.
    SceneObject* tile(const QString& name) const;
    /// Sizes the panel, and closes the tiles that are shown up into rows.
    void size_objects(SceneObject& panel, QSizeF panel_size, double first_row_y);
    void back_key() { top_menu_.back_key(); }

private:
    void Click_Profile();

    Widget& HeaderText = find<Widget>("HeaderText");
    SceneObject& Avatar = find("Avatar");
    std::vector<SceneObject*> Characters;
    TopMenu top_menu_{scene()};
    const QString scene_name_;
};

} // namespace meldhaven
