#include "foundation/random.h"

namespace meldhaven {

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min)
        return min;
    // The span has at most 32 bits, so the remainder's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max_exclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

} // namespace meldhaven
