// The message pop-up of the profile and the avatar chooser (MessagePopup.qml, whose button calls
// dismiss_error).
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class ErrorMessage : public Component {
public:
    ErrorMessage(Scene& scene, const char* panel_name);

    /// Replaces the message that is showing.
    void show_error(QStringView msg);

private:
    void dismiss_error();

    SceneObject& panel_;
    Widget& ErrorText = find<Widget>("ErrorText");
};

} // namespace meldhaven
