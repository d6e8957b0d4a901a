// The ids under which the web service keeps its two tables that anybody may enter.
#pragma once

namespace meldhaven {

inline constexpr int public_single_deck_table = 3;
inline constexpr int public_double_deck_table = 4;

} // namespace meldhaven
