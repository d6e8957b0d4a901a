// One of the profile's lists of players, with its rows and the text that stands in for them.
#pragma once

#include "foundation/records.h"
#include "platform/scene/row_list.h"

namespace meldhaven {

class Widget;

class Roster {
public:
    Roster(RowList& rows, Widget& notice) : rows_(rows), notice_(notice) {}

    /// Null when the player is not listed.
    const PlayerClass* find(int user_id) const;
    /// A player who is listed already is not listed again.
    void add(const PlayerClass& player);
    void remove(int user_id);

    /// Shows the rows, or `when_empty` when there are none.
    void show(const Rows& rows, const QString& when_empty);
    void show_notice(const QString& text);
    void scroll_to_top() { rows_.scroll_to_top(); }

    std::vector<PlayerClass> players;

private:
    RowList& rows_;
    Widget& notice_;
};

} // namespace meldhaven
