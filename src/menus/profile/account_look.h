// Arranges the profile's account panel for a guest or for a user who is logged in.
#pragma once

namespace meldhaven {

class SceneObject;

enum class AccountLook { offline, logged_in };

void apply_look(SceneObject& MyAccountCanvas, AccountLook look);

} // namespace meldhaven
