// The screen that asked to have the user back after the profile or a log-in.
#pragma once

#include <QString>

namespace meldhaven {

class Preferences;
class Stage;

/// Stores "last_scene" and saves. A screen does so before it opens the profile.
void store_return_scene(Preferences& prefs, const QString& scene);
/// Gives "last_scene" and forgets it, or `otherwise` when no screen has asked or the name is no scene's.
QString take_return_scene(const Stage& stage, const QString& otherwise);

} // namespace meldhaven
