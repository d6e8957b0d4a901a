/*
 * Remembers one scene name in the preferences, to be used for a single return.
 */
#include "ui/return_scene.h"

#include "platform/preferences.h"
#include "platform/scene/stage.h"

namespace meldhaven {

void store_return_scene(Preferences& prefs, const QString& scene) {
    prefs.set_string("last_scene", scene);
    prefs.save();
}

QString take_return_scene(const Stage& stage, const QString& otherwise) {
    Preferences& prefs = stage.platform().preferences;
    if (!prefs.has("last_scene")) {
        return otherwise;
    }
    const QString scene = prefs.get_string("last_scene");
    // Forgotten before the check, so a name that fits no scene is dropped too instead of being
    // tried again.
    prefs.remove("last_scene");
    prefs.save();
    return stage.has_scene(scene) ? scene : otherwise;
}

} // namespace meldhaven
