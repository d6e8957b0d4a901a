#include "ui/return_scene.h"

#include "platform/preferences.h"

namespace meldhaven {

void store_return_scene(Preferences& prefs, const QString& scene) {
    prefs.set_string("last_scene", scene);
    prefs.save();
}

QString take_return_scene(Preferences& prefs, const QString& otherwise) {
    if (!prefs.has("last_scene")) {
        return otherwise;
    }
    QString scene = prefs.get_string("last_scene", otherwise);
    prefs.remove("last_scene");
    prefs.save();
    return scene;
}

} // namespace meldhaven
