// A mono recording that sounds are mixed into. Times are in seconds.
#pragma once

#include <string>
#include <vector>

namespace meldhaven::sounds {

inline constexpr int sample_rate = 44100;

class Track {
public:
    /// Adds `wave(t)` for t from 0 to `length`, beginning at `start`.
    template <typename Wave>
    void mix(double start, double length, Wave wave) {
        const std::size_t first = samples_in(start);
        const std::size_t count = samples_in(length);
        samples_.resize(std::max(samples_.size(), first + count));
        for (std::size_t i = 0; i < count; ++i) {
            samples_[first + i] += wave(static_cast<double>(i) / sample_rate);
        }
    }

    void add_silence(double length) { samples_.resize(samples_.size() + samples_in(length)); }
    /// Adds the faint echoes of a small room.
    void add_room();
    /// Scales the track so that its loudest moment is this many decibels from full scale.
    void set_loudness(double decibels);

    /// 16-bit PCM.
    std::string wav_file() const;

private:
    static std::size_t samples_in(double seconds) { return static_cast<std::size_t>(seconds * sample_rate); }
    double loudest_moment() const;

    std::vector<double> samples_;
};

} // namespace meldhaven::sounds
