// The rules screen. Its text is in RulesText.qml.
#pragma once

#include "ui/panels/top_menu.h"

namespace meldhaven {

class howtoplay : public Controller {
public:
    explicit howtoplay(Scene& scene);

private:
    void size_objects() override;
    void on_back_key() override;

    SceneObject& PortraitView = find("PortraitView");
    SceneObject& LandscapeView = find("LandscapeView");
    TopMenu top_menu_;
};

} // namespace meldhaven
