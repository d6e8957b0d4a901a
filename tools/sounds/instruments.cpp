/*
 * Computes the raw sounds sample by sample and mixes them into a Track at the stroke's start.
 * Tuned strokes are sums of fading sine waves made by ring(), card sounds are filtered noise from
 * a Rustle, and the water drop is one sine wave whose pitch bends. The noise and the drop carry
 * state from sample to sample, so they rely on mix() calling the wave once for each sample, in
 * order.
 */
#include "sounds/instruments.h"

#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace meldhaven::sounds {
namespace {

using std::numbers::pi;

// Ratio and gain are multiples of the stroke's own pitch and gain.
struct Partial {
    double ratio;
    double gain;
    /// Its share of the stroke's length: high partials die first.
    double lasts;
};

// Rises within `attack` and dies away to exactly nothing, so that neither end clicks.
double struck(double t, double attack, double length) {
    // The exponential alone would still leave about 1% at the end, as exp(-4.5) is 0.011. The
    // fourth-power factor takes that to zero, yet is still 0.94 halfway through.
    constexpr double damping = 4.5;
    const double rise = t < attack ? std::pow(std::sin(pi / 2 * t / attack), 2) : 1;
    return t < length ? rise * std::exp(-damping * t / length) * (1 - std::pow(t / length, 4)) : 0;
}

void ring(Track& track, Stroke stroke, double attack, std::span<const Partial> partials) {
    for (const Partial& partial : partials) {
        const double length = stroke.length * partial.lasts;
        track.mix(stroke.at, length, [&](double t) {
            const double wave = std::sin(2 * pi * stroke.pitch * partial.ratio * t);
            return stroke.gain * partial.gain * struck(t, attack, length) * wave;
        });
    }
}

// White noise through a state-variable band-pass filter, with the hiss above it rolled off.
class Rustle {
public:
    // Seeded from the stroke, so a clip comes out the same on each run while strokes at different
    // times differ: pitch 2000 at 0.1 s gives seed 3000.
    explicit Rustle(const Stroke& stroke) : random_(static_cast<unsigned>(stroke.pitch + 1e4 * stroke.at)) {}

    double next(double pitch) {
        constexpr double width = 1.1;
        constexpr double smoothing = 0.55;
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(pi * pitch / sample_rate);
        // The band must use the low value just updated. Each call advances the filter by one
        // sample.
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - width * band_);
        return smooth_ += smoothing * (band_ - smooth_);
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
    double smooth_ = 0;
};

} // namespace

void chime(Track& track, Stroke stroke) {
    // The second partial is a little out of tune with the first, which makes the note shimmer.
    constexpr Partial bar[]{
        {1, 1, 1}, {1.003, 0.25, 1}, {2, 0.22, 0.6}, {3.01, 0.07, 0.35}, {4.2, 0.04, 0.15}};
    ring(track, stroke, 0.005, bar);
}

void knock(Track& track, Stroke stroke) {
    constexpr Partial block[]{{1, 1, 1}, {1.58, 0.5, 0.7}, {2.41, 0.3, 0.45}, {3.9, 0.12, 0.25}};
    ring(track, stroke, 0.001, block);
}

void flick(Track& track, Stroke stroke) {
    Rustle rustle(stroke);
    track.mix(stroke.at, stroke.length, [&](double t) {
        return stroke.gain * struck(t, 0.0015, stroke.length) * rustle.next(stroke.pitch);
    });
}

void slide(Track& track, Stroke stroke, double end_pitch) {
    Rustle rustle(stroke);
    track.mix(stroke.at, stroke.length, [&](double t) {
        const double progress = t / stroke.length;
        // Zero at both ends; the power of 0.7 puts the peak at about 37% of the length.
        const double swell = std::pow(std::sin(pi * std::pow(progress, 0.7)), 2);
        return stroke.gain * swell * rustle.next(std::lerp(stroke.pitch, end_pitch, progress));
    });
}

void drop(Track& track, Stroke stroke, double end_pitch) {
    double phase = 0;
    track.mix(stroke.at, stroke.length, [&](double t) {
        // Adding up the phase keeps the wave continuous while the pitch moves. The square root
        // bends it early: from 420 to 640 Hz, it is already at 530 after a quarter of the length.
        phase += 2 * pi * std::lerp(stroke.pitch, end_pitch, std::sqrt(t / stroke.length)) / sample_rate;
        return stroke.gain * struck(t, 0.004, stroke.length) * std::sin(phase);
    });
}

} // namespace meldhaven::sounds
