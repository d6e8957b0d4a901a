// The time for a move: the dial on the seat on turn, and the count-down that ends in the user's automatic
// move.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

enum class Decision { bid, trump, pass, card };

/// There is one dial and one count-down: starting either ends the one before.
class TurnClock : public TablePart {
public:
    using TablePart::TablePart;

    /// In seconds.
    int time_limit(Decision decision) const;

    // Only a display: nothing happens to a seat whose dial runs out.
    void Count_Down_Bid_Dial() { start_dial(Decision::bid); }
    void Count_Down_Trump_Dial() { start_dial(Decision::trump); }
    void Count_Down_Pass_Dial() { start_dial(Decision::pass); }
    void Count_Down_Trick_Dial() { start_dial(Decision::card); }
    void stop_dial();

    void start_count_down(Decision decision, std::function<void()> automatic_move);
    void stop_count_down();

private:
    void start_dial(Decision decision);
    Routine run_dial(LocalSeat seat, Seconds limit);
    void show_dial(LocalSeat seat) const;
    void update_dial(LocalSeat seat, double fill) const;
    void hide_dial() const;
    Routine count_down(Decision decision, std::function<void()> automatic_move);
    void warn(Decision decision, int time_left) const;

    void start_ticking() const;
    void stop_ticking() const;

    RoutineHandle dial_;
    RoutineHandle count_down_;
};

} // namespace meldhaven::online
