// What the online table knows beyond the game itself. It is plain data: the table's routines run side by
// side and keep out of each other's way through these flags.
#pragma once

#include "foundation/records.h"
#include "rules/computer_bidding.h"
#include "table/table_state.h"

namespace meldhaven::online {

inline constexpr Seconds card_step = 7.5ms;

struct OnlineState : TableState {
    OnlineState() {
        kind = TableKind::online;
        delay = card_step;
    }

    // From the waiting room
    int game_id = 0;
    int user_id = 0;
    QString session_key;
    ServerSeat my_position = ServerSeat::first;
    Seconds polling_interval{0};
    /// Who sat down. An entry outlasts its player's replacement by a robot.
    PerSeat<PlayerClass> Players;

    // The whole game
    bool im_bot_master = false;
    int last_mid = 0;
    int send_bid_seq = 0;
    int check_trick_seq = 0;
    int trick_ready_seq = 0;
    bool game_over = false;
    /// The game is over because it could not go on. Nothing is sent again after that.
    bool failed = false;

    // The hand
    /// The trail of steps that a game dump uploads.
    QString game_log;
    /// The retry budget, which all requests share.
    int error_count = 0;
    int turn_id = -1;
    QString my_parity;
    PerSeat<BidLimits> bid_limits;
    /// Every card that has gone into a trick, oldest first.
    Cards played_cards;
    /// Of the last trick or claim; 0 after a surrender.
    int trickpoints = 0;
    /// The user's meld is today's best hand.
    bool TBH = false;
    bool hand_ended = false;

    // What holds the event poll
    bool syncing = false;
    bool taking_trick = false;
    bool check_ready_running = false;

    // Barriers
    bool updating_parity = false;
    bool wait_running = false;
    bool players_ready_bid = false;
    bool players_ready_hand = false;
    bool players_ready_trick = false;
    bool release_first_trick = true;

    // Moves
    /// The table has played out every earlier move and stands at a seat's turn. Only then is another seat's
    /// move applied, so that a client that lags goes through the same steps as the others.
    bool move_awaited = false;
    /// Counts the turns opened, which tells a late reply from a current one.
    int turn_number = 0;
    /// A move of this client's, for the user or for a robot, is open or in flight.
    bool turn_in_progress = false;
    /// The service has answered this client's move.
    bool cards_passed = false;
    bool melds_sent = false;
    bool trick_sent = false;
    bool i_went = false;
    bool trick_ended = false;

    void open_turn() {
        move_awaited = true;
        ++turn_number;
    }
    void close_turn() { move_awaited = false; }
    bool is_open(int number) const { return move_awaited && turn_number == number; }

    bool poll_held() const { return dealing || syncing || taking_trick || check_ready_running; }
    bool is_robot(LocalSeat seat) const { return seat != LocalSeat::user && user_ids[seat] <= last_robot_id; }
    bool plays_for_robot(LocalSeat seat) const { return im_bot_master && is_robot(seat); }

    LocalSeat get_local_position(ServerSeat seat) const { return to_local(seat, my_position); }
    ServerSeat get_server_position(LocalSeat seat) const { return to_server(seat, my_position); }
    /// The team of the first and third server seats.
    Team team1() const { return team_of(get_local_position(ServerSeat::first)); }
    const Cards& deck_in_use() const { return deck(rules.double_deck); }
};

/// As the trail and the dump's notes write a flag.
inline QString flag_text(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace meldhaven::online
