// The options screen: rules, undo, card speed, sound and looks. Every change is saved at once.
#pragma once

#include "menus/options/looks_choice.h"
#include "ui/panels/rule_rows.h"
#include "ui/panels/top_menu.h"

namespace meldhaven {

class options : public Controller {
public:
    explicit options(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;
    void on_back_key() override { top_menu_.back_key(); }

    void size_header(std::size_t band);
    void load_settings();
    void show_sound();
    // Sets and saves in one step, so no change waits for the screen to be left.
    void store(const char* key, int value);

    void SwitchUndo(bool on);
    // Expects the slider's fraction, from 0 to 1.
    void SpeedChange(double fraction);
    void SwitchSound();

    SceneObject& OptionsCanvas = find("OptionsCanvas");
    SceneObject& MenuButton = find("MenuButton");
    SceneObject& Avatar = find("Avatar");
    SceneObject& Line1 = find("Line1");
    SceneObject& Line2 = find("Line2");
    SceneObject& ApplyButton = find("ApplyButton");
    Widget& UndoSwitch = find<Widget>("UndoSwitch");
    Widget& SpeedSlider = find<Widget>("SpeedSlider");
    Picture& sound_image_ = find<Picture>("Sound/Image");

    TopMenu top_menu_;
    RuleRows rows_;
    LooksChoice looks_;
    // Holds the current state because the sound button, unlike the undo switch, reports no value
    // and can only flip what is there. load_settings takes it from the preferences, where only a
    // stored 1 means on.
    bool sound_on = false;
};

} // namespace meldhaven
