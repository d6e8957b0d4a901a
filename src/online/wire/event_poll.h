// Fetches the other seats' moves, one numbered event at a time, and applies each when the table is ready.
#pragma once

#include "online/table_part.h"
#include "online/wire/table_event.h"

namespace meldhaven::online {

class EventPoll : public TablePart {
public:
    using TablePart::TablePart;

    /// Runs until the game is over.
    Routine Check_In();

private:
    Routine handle_response(QString reply);
    Routine wait_out_hold() const;
    bool has_move(const TableEvent& event) const;
    bool is_new_card(int id) const;

    void apply_moves(const TableEvent& event);
    void apply(const TableEvent::Bid& bid);
    void apply(const TableEvent::Pass& pass);
    void apply(const TableEvent::TrumpNamed& trump);
    void apply(const TableEvent::PassCards& pass);
    void apply(const TableEvent::Replace& replace);
};

} // namespace meldhaven::online
