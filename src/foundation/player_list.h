// Reads the lists of players that the web service sends: records of one-letter tags between "|" marks.
#pragma once

#include "foundation/records.h"

namespace meldhaven {

/// The lists differ in what the tag `p` means and in which records they keep.
enum class PlayerList {
    friends, ///< `p` and `t` say who is online.
    leaders, ///< Like friends, with the trend in `q`.
    blocked, ///< `p` is a seat number.
    search,  ///< Like blocked.
    seats,   ///< `p` is the server seat. The only list that keeps records without an id or a name.
};

/// The players in reply order. Throws ParseError when a number cannot be read.
std::vector<PlayerClass> read_player_list(QStringView list, PlayerList kind);
/// Only the user ids above 0. Throws ParseError when one cannot be read.
std::vector<int> read_player_ids(QStringView list);

} // namespace meldhaven
