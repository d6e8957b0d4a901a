// What a seed makes of one soak game: its rules, who plays, how they behave and how bad the network is.
#pragma once

#include "foundation/seats.h"
#include "rules/game_rules.h"
#include "soak/auto_player.h"
#include "support/fake_network.h"

namespace meldhaven {

struct Departure {
    enum class Way { leaves, falls_silent };
    Way way = Way::leaves;
    /// Counted from the hand-over.
    Seconds time;
};

struct PersonPlan {
    /// When the table opens, counted from the hand-over.
    Seconds arrival;
    Seconds polling_interval;
    Habits habits;
    std::optional<Departure> departure;
};

struct GamePlan {
    GameRules rules;
    /// Robots have the other seats. At least one person stays to the end.
    PerServerSeat<std::optional<PersonPlan>> people;
};

GamePlan make_game_plan(Random& random, bool faults);
FakeNetwork::Journey faulty_journey(Random& random);

bool happens(Random& random, int percent);
/// Up to `longest`, in whole milliseconds.
Seconds some_time(Random& random, Seconds longest);

} // namespace meldhaven
