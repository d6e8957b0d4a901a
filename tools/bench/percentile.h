// Ranks within a list of measurements, which must not be empty.
#pragma once

#include <algorithm>
#include <vector>

namespace meldhaven {

template <typename Sample>
Sample percentile(std::vector<Sample> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

template <typename Sample>
Sample median(const std::vector<Sample>& samples) {
    return percentile(samples, 50);
}

} // namespace meldhaven
