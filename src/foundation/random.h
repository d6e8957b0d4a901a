// Random numbers that a seed repeats exactly, on every platform. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace meldhaven {

/// SplitMix64. The standard library's distributions and shuffle differ between implementations, so a
/// seed would not replay elsewhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 64 random bits, such as the seed of another generator.
    std::uint64_t next();
    /// Uniform from `min` up to but not including `max_exclusive`; `min` when that range is empty.
    int range(int min, int max_exclusive);

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[range(0, last + 1)]);
    }

private:
    std::uint64_t state_;
};

} // namespace meldhaven
