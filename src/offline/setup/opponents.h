// The second step of a new offline game: the choice of two computer opponents.
#pragma once

#include "offline/setup/character_choice.h"
#include "offline/setup/opponent_button.h"

namespace meldhaven {

class Opponents : public Controller {
public:
    explicit Opponents(Scene& scene);

private:
    void size_objects() override;
    void on_back_key() override { choice_.back_key(); }

    void remove_partner();
    void OnButton(OpponentButton clickedCharacter);
    void unSelectfirst(OpponentButton unselectCharacter);
    void Back();
    void Continue();
    bool both_chosen() const { return selected_opponents.size() == 2; }

    SceneObject& OpponentsPanel = find("OpponentsPanel");
    SceneObject& BackButton = find("BackButton");
    SceneObject& ContinueButton = find("ContinueButton");
    CharacterChoice choice_;
    /// In the order chosen: the first will sit at the user's left.
    std::vector<OpponentButton> selected_opponents;
    bool button_clicked = false;
};

} // namespace meldhaven
