// Who is who among the avatars and the computer's characters. Players' choices are stored by position, so
// the order must not change.
#pragma once

#include "ui/art/art.h"
#include "ui/art/portrait.h"

namespace meldhaven::art {

extern const std::array<Portrait, avatar_count> avatar_portraits;
extern const std::array<Portrait, character_count> character_portraits;

} // namespace meldhaven::art
