/*
 * Composes each clip from timed strokes on a fresh Track, then finishes it as either a handling
 * sound or a signal. The finishing step scales the whole mix to a set loudness, so the gains given
 * to strokes only balance them against each other. Nothing here is random: even the unevenness of
 * the shuffle is computed, so that a clip can be built again exactly.
 */
#include "sounds/score.h"

#include "sounds/instruments.h"

#include <cmath>
#include <stdexcept>

namespace meldhaven::sounds {
namespace {

// In decibels from full scale. What is heard all the time lies a little below what wants attention.
constexpr double handling_loudness = -26;
// 4 decibels above handling sounds, or about 1.6 times the amplitude.
constexpr double signal_loudness = -22;

// Qt closes a clip's stream before the device has played all of it, which would swallow a short sound.
constexpr double run_out = 0.25;

// All tunes are in C major, so that two which overlap still agree.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, A4 = 440.00;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, E6 = 1318.51;

Track handling(Track track) {
    track.set_loudness(handling_loudness);
    track.add_silence(run_out);
    return track;
}

// The echoes come first because they can raise the loudest moment; added after the scaling, they
// would shift the clip from its level.
Track signal(Track track) {
    track.add_room();
    track.set_loudness(signal_loudness);
    return track;
}

/// One note every `step`; the last one rings on.
Track tune(std::initializer_list<double> notes, double step, double last_length) {
    Track track;
    double at = 0;
    for (const double& note : notes) {
        // Compared by address, which is why the loop takes a reference: a tune may repeat a pitch,
        // as Congrats does with C6.
        const bool last = &note == std::prev(notes.end());
        // Earlier notes outlast the step and run into each other: with a last length of 1.2 they
        // ring for 0.84 s.
        chime(track, {at, note, last ? last_length : 0.7 * last_length, last ? 1 : 0.8});
        at += step;
    }
    return track;
}

Track fanfare() {
    constexpr double step = 0.12;
    Track track = tune({G4, C5, E5, G5, C6}, step, 1.2);
    for (const double note : {C4, C5, E5}) {
        // The chord enters at 0.48 s, together with the fifth and last note of the run.
        chime(track, {4 * step, note, 1.2, 0.5});
    }
    return track;
}

Track click(double pitch, double length) {
    Track track;
    knock(track, {0, pitch, length});
    flick(track, {0, 4 * pitch, 0.012, 0.8});
    return track;
}

// Each drop starts 0.09 s after the one before and overlaps it by 0.05 s. Its pitches rise by a
// quarter of the first drop's: after 560 to 860 Hz comes 700 to 1075.
Track bubble(double from_pitch, double to_pitch, int drops) {
    Track track;
    for (int i = 0; i < drops; ++i) {
        const double higher = 1 + 0.25 * i;
        drop(track, {0.09 * i, from_pitch * higher, 0.14}, to_pitch * higher);
    }
    return track;
}

// Everything but the timing follows the pitch. For 2300 the edge flicks at 2990 Hz, the glide
// falls from 2300 to 1380, and a faint knock lands at about 164 while the card still glides.
Track dealt_card(double pitch) {
    Track track;
    flick(track, {0, 1.3 * pitch, 0.025, 0.8});
    slide(track, {0.005, pitch, 0.085, 0.6}, 0.6 * pitch);
    knock(track, {0.06, pitch / 14, 0.05, 0.08});
    return track;
}

// The glide rises into the snap of the card, and the knock follows 2 ms later. For a pitch of 1550
// it glides up from 1085 and knocks at about 141 Hz.
Track played_card(double pitch) {
    Track track;
    slide(track, {0, 0.7 * pitch, 0.06, 0.3}, pitch);
    flick(track, {0.035, pitch, 0.06});
    knock(track, {0.037, pitch / 11, 0.09, 0.25});
    return track;
}

Track passed_card() {
    Track track;
    slide(track, {0, 1300, 0.2}, 2700);
    return track;
}

Track gathered_trick() {
    Track track;
    slide(track, {0, 2300, 0.34}, 900);
    // Four cards flick at 2500, 2250, 2000 and 1750 Hz, all within the 0.34 s of the glide.
    for (int card = 0; card < 4; ++card) {
        flick(track, {0.11 + 0.045 * card, 2500.0 - 250 * card, 0.03, 0.8});
    }
    knock(track, {0.3, 170, 0.08, 0.25});
    return track;
}

/// The two halves are riffled together, bridged, and squared on the table.
Track shuffle() {
    constexpr int cards = 34;
    Track track;
    double at = 0;
    for (int card = 0; card < cards; ++card) {
        const double progress = static_cast<double>(card) / cards;
        // The sine of a growing square scatters between -1 and 1 but repeats exactly on the next
        // run.
        const double uneven = std::sin(card * card);
        flick(track, {at, 2000 + 1100 * progress + 350 * uneven, 0.022, 0.5 + 0.5 * std::sin(3 * progress)});
        // The gaps shrink from about 21 ms towards 10 ms, give or take 3, so they stay above zero
        // and the riffle speeds up. After the loop `at` is where the bridge begins.
        at += 0.021 - 0.011 * progress + 0.003 * uneven;
    }
    slide(track, {at, 3000, 0.26, 0.45}, 1400);
    knock(track, {at + 0.27, 210, 0.07, 0.16});
    knock(track, {at + 0.38, 190, 0.08, 0.2});
    return track;
}

/// A player who passes raps on the table.
Track knuckles() {
    Track track;
    for (const Stroke rap : {Stroke{0, 230, 0.09, 0.85}, Stroke{0.12, 205, 0.11, 1}}) {
        knock(track, rap);
        flick(track, {rap.at, 1100, 0.02, 0.9});
    }
    return track;
}

/// The last five seconds of a turn, growing more urgent.
Track ticking_clock() {
    constexpr int ticks = 10;
    Track track;
    for (int tick = 0; tick < ticks; ++tick) {
        // The pitch alternates between two values, and the gain climbs from 0.6 to 0.96 on the
        // tenth tick at 4.5 s. The product with 0.4 is taken first, so the division is not a
        // whole-number one.
        knock(track, {0.5 * tick, tick % 2 == 0 ? 1150.0 : 880.0, 0.07, 0.6 + 0.4 * tick / ticks});
    }
    return track;
}

} // namespace

// The switch has no default, so a value outside the cases, such as one cast from an index, reaches
// the throw.
Track perform(Sound clip) {
    // clang-format off
    switch (clip) {
    case Sound::ButtonSound:    return handling(click(520, 0.07));
    case Sound::ClickSound:     return handling(click(800, 0.055));
    case Sound::TapSound:       return handling(knuckles());
    case Sound::ShuffleSound:   return handling(shuffle());
    case Sound::Deal1Sound:     return handling(dealt_card(2300));
    case Sound::Deal2Sound:     return handling(dealt_card(2750));
    case Sound::Deal3Sound:     return handling(dealt_card(2050));
    case Sound::Deal4Sound:     return handling(dealt_card(2520));
    case Sound::DiscardSound:   return handling(played_card(1550));
    case Sound::Discard2Sound:  return handling(played_card(1750));
    case Sound::Discard3Sound:  return handling(played_card(1950));
    case Sound::Discard4Sound:  return handling(played_card(2200));
    case Sound::PassSound:      return handling(passed_card());
    case Sound::TakeTrickSound: return handling(gathered_trick());
    case Sound::TimerSound:     return handling(ticking_clock());
    case Sound::ChatSound2:     return handling(bubble(420, 640, 1));
    case Sound::ChatSound:      return signal(bubble(560, 860, 2));
    case Sound::YourTurn:       return signal(tune({E5, A5}, 0.09, 0.45));
    case Sound::MatchSound:     return signal(tune({G4, D5, G5}, 0.13, 0.8));
    case Sound::Congrats:       return signal(tune({C5, E5, G5, A5, C6, G5, C6, E6}, 0.075, 0.9));
    case Sound::YouWinSound:    return signal(fanfare());
    case Sound::YouLoseSound:   return signal(tune({C5, A4, G4, E4}, 0.22, 0.95));
    }
    // clang-format on
    throw std::invalid_argument("no such clip");
}

} // namespace meldhaven::sounds
