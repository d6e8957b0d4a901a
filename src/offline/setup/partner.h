// The first step of a new offline game: the choice of a computer partner.
#pragma once

#include "offline/setup/character_choice.h"

namespace meldhaven {

class Partner : public Controller {
public:
    explicit Partner(Scene& scene);

private:
    void size_objects() override;
    void on_back_key() override { choice_.back_key(); }
    void OnButton(const QString& partner);

    SceneObject& PartnerPanel = find("PartnerPanel");
    CharacterChoice choice_;
};

} // namespace meldhaven
