/*
 * Finishes a mixed Track and encodes it. Samples are doubles that may exceed full scale while
 * sounds add up; set_loudness() scales them, and only wav_file() limits them to 16 bits.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace meldhaven::sounds {
namespace {

// About the time over which the ear adds up a short sound.
constexpr double moment = 0.05;

void append_little_endian(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(value >> (8 * byte));
    }
}

} // namespace

void Track::add_room() {
    constexpr std::pair<double, double> delays_and_gains[]{
        {0.023, 0.16}, {0.041, 0.12}, {0.067, 0.08}, {0.103, 0.05}};
    // Echoes are taken from a copy, so that they do not echo one another.
    const std::vector<double> dry = samples_;
    for (const auto& [delay, gain] : delays_and_gains) {
        const std::size_t offset = samples_in(delay);
        // The delays must ascend: a shorter one after a longer one would shrink the track and cut
        // off an echo's tail.
        samples_.resize(dry.size() + offset);
        for (std::size_t i = 0; i < dry.size(); ++i) {
            samples_[offset + i] += gain * dry[i];
        }
    }
}

// Slides a 0.05 s window along, adding the newest square and dropping the oldest, and returns the
// root mean square. The divisor is always the full window, so a 12 ms click counts as quieter than
// a long tone of equal level.
double Track::loudest_moment() const {
    const std::size_t window = samples_in(moment);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double leaving = i < window ? 0 : samples_[i - window];
        energy += samples_[i] * samples_[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Track::set_loudness(double decibels) {
    // The track must hold some sound, as its loudest moment is the divisor. A target of -26 means
    // a level of about 0.05.
    const double gain = std::pow(10, decibels / 20) / loudest_moment();
    for (double& sample : samples_) {
        sample *= gain;
    }
}

std::string Track::wav_file() const {
    constexpr int sample_size = 2;
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // heading, then the samples.
    constexpr int header_rest = 36;
    constexpr int format_size = 16;
    constexpr int pcm = 1;
    constexpr int channels = 1;
    const auto data_size = static_cast<std::uint32_t>(samples_.size() * sample_size);

    std::string file = "RIFF";
    append_little_endian(file, header_rest + data_size, 4);
    file += "WAVEfmt ";
    append_little_endian(file, format_size, 4);
    append_little_endian(file, pcm, 2);
    append_little_endian(file, channels, 2);
    append_little_endian(file, sample_rate, 4);
    append_little_endian(file, sample_rate * sample_size, 4);
    append_little_endian(file, sample_size, 2);
    append_little_endian(file, 8 * sample_size, 2);
    file += "data";
    append_little_endian(file, data_size, 4);
    for (const double sample : samples_) {
        // Clamping makes a peak beyond full scale flatten instead of wrapping round. A negative
        // level keeps its two's complement in the low two bytes, so -1 is written as FF FF.
        const long level = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
        append_little_endian(file, static_cast<std::uint32_t>(level), sample_size);
    }
    return file;
}

} // namespace meldhaven::sounds
