// The statistics screen's error pop-up, which takes the page's place until it is closed.
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class StatsError : public Component {
public:
    explicit StatsError(Scene& scene) : Component(scene) {
        bind("close_error", [this] { set_shown(false); });
    }

    void show_error(const QString& error) {
        ErrorText.set_text(error);
        set_shown(true);
    }

private:
    void set_shown(bool shown) {
        ErrorPopup.set_shown(shown);
        StatsCanvas.set_shown(!shown);
    }

    SceneObject& StatsCanvas = find("StatsCanvas");
    SceneObject& ErrorPopup = find("ErrorPopup");
    Widget& ErrorText = find<Widget>("ErrorText");
};

} // namespace meldhaven
