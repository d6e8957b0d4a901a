// The few things that every clip is played on. Times are in seconds, pitches in hertz.
#pragma once

#include "sounds/track.h"

namespace meldhaven::sounds {

struct Stroke {
    double at = 0;
    double pitch = 0;
    double length = 0;
    double gain = 1;
};

/// A small metal bar under a soft mallet.
void chime(Track& track, Stroke stroke);
/// Wood, or at a low pitch a table under its cloth.
void knock(Track& track, Stroke stroke);
/// The edge of a card springing free: a burst of noise around the pitch.
void flick(Track& track, Stroke stroke);
/// A card gliding over felt: noise that swells and fades while its pitch moves to `end_pitch`.
void slide(Track& track, Stroke stroke, double end_pitch);
/// A drop of water: a tone that bends to `end_pitch`.
void drop(Track& track, Stroke stroke, double end_pitch);

} // namespace meldhaven::sounds
