// The preference that holds the offline game. The table writes it; the set-up screens start it, the menu
// looks for it, and a change of deck drops it.
#pragma once

namespace meldhaven {

inline constexpr const char* saved_game_key = "current_game";

} // namespace meldhaven
