// What each of the game's clips sounds like.
#pragma once

#include "platform/audio.h"
#include "sounds/track.h"

namespace meldhaven::sounds {

/// The same samples every time.
Track perform(Sound clip);

} // namespace meldhaven::sounds
