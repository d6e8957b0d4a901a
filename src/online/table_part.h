// The base of the classes that each carry one concern of the online table.
#pragma once

#include "online/online_state.h"
#include "platform/scene/controller.h"

namespace meldhaven {
class TableView;
}

namespace meldhaven::online {

using namespace Qt::StringLiterals;

class OnlineGame;

/// A part reaches the others through `game_`, but not while it is constructed.
class TablePart : public Component {
public:
    TablePart(Scene& scene, OnlineGame& game);

protected:
    /// Adds to the trail.
    void note(const QString& step) const { state_.game_log += step; }
    /// The local seat for the server seat in a reply's tag. Throws ParseError when there is none.
    LocalSeat seat_in(QStringView reply, QAnyStringView tag) const;

    OnlineGame& game_;
    OnlineState& state_;
    TableView& view_;
};

} // namespace meldhaven::online
