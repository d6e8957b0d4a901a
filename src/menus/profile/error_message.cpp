#include "menus/profile/error_message.h"

namespace meldhaven {

ErrorMessage::ErrorMessage(Scene& scene, const char* panel_name)
    : Component(scene), panel_(find(panel_name)) {
    bind("dismiss_error", [this] { dismiss_error(); });
}

void ErrorMessage::show_error(QStringView msg) {
    // Keys must not go on into a field behind the pop-up.
    canvas().forceActiveFocus();
    ErrorText.set_text(msg.toString());
    panel_.show();
}

void ErrorMessage::dismiss_error() {
    click();
    panel_.hide();
}

} // namespace meldhaven
