// Fills a UserBadge with the stored name and picture.
#pragma once

namespace meldhaven {

class Preferences;
class SceneObject;

void show_user(SceneObject& badge, const Preferences& prefs);

} // namespace meldhaven
