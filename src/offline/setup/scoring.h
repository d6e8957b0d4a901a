// The reference panel that shows each meld as cards, with its points.
#pragma once

#include "platform/scene/controller.h"
#include "ui/panels/top_menu.h"

namespace meldhaven {

class Scoring : public Controller {
public:
    explicit Scoring(Scene& scene);

private:
    void size_objects() override;
    void on_back_key() override { top_menu_.back_key(); }

    SceneObject& ScoringPanel = find("ScoringPanel");
    SceneObject& MenuButton = find("MenuButton");
    SceneObject& ContinueButton = find("ContinueButton");
    std::vector<SceneObject*> MeldScores;
    TopMenu top_menu_{scene()};
};

} // namespace meldhaven
