// One whole online game, made from a seed: real apps on their real scenes, against the service's core.
#pragma once

#include <QString>

namespace meldhaven {

struct SoakResult {
    /// Everybody who stayed reached the game's normal end.
    bool finished = false;
    /// Two clients, or a client and the service, disagreed, or a client mislaid a card.
    bool diverged = false;
    /// One line about the game; after a failure also each client's record and trail.
    QString report;
};

SoakResult play_soak_game(quint64 seed, bool faults);

} // namespace meldhaven
