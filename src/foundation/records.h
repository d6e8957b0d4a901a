// The plain records that screens share: a player, and a row of a game log or chat.
#pragma once

#include "foundation/meld_tally.h"

namespace meldhaven {

/// The web service's robots have the user ids up to this one.
inline constexpr int last_robot_id = 3;

/// One player of a seat or of a list.
struct PlayerClass {
    int user_id = 0;
    QString display_name;
    int avatar_id = 0;
    int rating = 0;
    int trend = 0;
    int wins = 0;
    int losses = 0;
    int abandoned = 0;
    /// The two positions are numbers as they were sent or stored, and 0 in lists without seats.
    /// `server_seat` and `local_seat` check them.
    int server_table_position = 0;
    int local_position = 0;
    Cards hand;
    PlayerMeldClass melds;
    bool player_bid = false;
    bool player_passed = false;
    bool is_friend = false;
    bool is_blocked = false;
    bool is_online = false;

    bool is_robot() const { return user_id <= last_robot_id; }
};

enum class LogType { game_event = 1, chat };

/// One row of a table's game log or of a chat.
struct GameLogClass {
    /// Offline, the seat's number.
    int user_id = 0;
    QString display_name;
    /// The name of the seat's picture at the moment the row was made.
    QString avatar;
    QString log_text;
    LogType log_type = LogType::game_event;
    Cards cards;
    /// Set on meld rows, for their meld detail.
    Trump trump;
};

} // namespace meldhaven
