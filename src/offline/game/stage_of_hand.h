// What the auction, the exchange and the tricks have in common: the table they work on, and what follows
// them.
#pragma once

#include "offline/game/game_keeper.h"

namespace meldhaven {

struct OfflineTable {
    OfflineState& state;
    TableView& view;
    GameKeeper& keeper;
};

class StageOfHand : public Component {
public:
    StageOfHand(Scene& scene, OfflineTable table, std::function<void()> then)
        : Component(scene), state_(table.state), view_(table.view), keeper_(table.keeper),
          then_(std::move(then)) {}

protected:
    OfflineState& state_;
    TableView& view_;
    GameKeeper& keeper_;
    /// Starts the next stage.
    const std::function<void()> then_;
};

} // namespace meldhaven
