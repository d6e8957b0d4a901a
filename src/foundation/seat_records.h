// The seat records: the text in which the pre-game room hands its players to the online table, one line
// of tags a player, kept under the preference "Players".
#pragma once

#include "foundation/records.h"

namespace meldhaven {

/// The trend is not carried. Names lose any "<" and line feed, which the text has no way to escape.
QString write_seat_records(const std::vector<PlayerClass>& players);
/// The players in the text's order; a missing number reads as -1. Throws ParseError when one is unreadable.
std::vector<PlayerClass> read_seat_records(QStringView text);

} // namespace meldhaven
