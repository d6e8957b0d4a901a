// The kinds of online game, as their codes tell them apart.
#pragma once

#include <QStringView>

namespace meldhaven {

inline constexpr int private_code_length = 5;
inline constexpr int scheduled_code_length = 6;
/// Stands for the code of a game formed at a public table, which nobody can join by code.
inline constexpr QStringView public_game_code = u"00000";

} // namespace meldhaven
