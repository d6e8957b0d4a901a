// The seeds of a run, and a seeded pick from a list.
#pragma once

#include "foundation/random.h"

#include <QStringList>

#include <vector>

namespace meldhaven {

/// The first few seeds, or the range that MELDHAVEN_SEEDS names: "100-399" hunts, "217" replays.
inline std::vector<int> seeds(int usual_count) {
    const QStringList range =
        qEnvironmentVariable("MELDHAVEN_SEEDS", QStringLiteral("1-%1").arg(usual_count)).split(u'-');
    std::vector<int> all;
    for (int seed = range.first().toInt(); seed <= range.last().toInt(); ++seed) {
        all.push_back(seed);
    }
    return all;
}

template <typename List>
auto any_of(Random& random, const List& list) {
    return list[random.range(0, static_cast<int>(std::size(list)))];
}

} // namespace meldhaven
