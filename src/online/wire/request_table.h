// Every request of the online table: how long it waits for a reply, and what it does without one.
#pragma once

#include "platform/clock.h"

namespace meldhaven::online {

inline constexpr QStringView lost_connection = u"Lost Connection, please try again later...";
inline constexpr QStringView card_refused = u"Send trick failed with error 1.";
/// The code of a move that the service does not accept.
inline constexpr int refused_code = 1;

/// Which reply codes send a request again.
enum class Refusal {
    none,
    /// Code 1.
    refused,
    /// Every code but 0, a missing one included.
    any_error,
};

struct RequestRule {
    QStringView endpoint;
    /// Every request has one: a check that never ended would hold the event poll for good.
    Seconds timeout = 10s;
    /// The request gives up when the hand's count of failures reaches this. 0 sends it only once.
    int limit = 0;
    Seconds retry_wait = 2s;
    /// The text of the fatal end when it gives up; empty to stop silently.
    QStringView message = lost_connection;
    /// The service's own error, code 9, loses a move as surely as the network does.
    bool is_move = false;

    Refusal refusal = Refusal::none;
    Seconds refusal_wait = 1s;
    /// When set, refusals are free of charge, and sent again until other failures have reached this count.
    int free_refusals_until = 0;
    /// For the device's log, with the reply in place of "%1".
    QStringView refusal_log = {};
};

namespace request {

// Staying in touch
inline constexpr RequestRule check_in{.endpoint = u"m_check_in.php", .timeout = 2s};
inline constexpr RequestRule second_pulse{.endpoint = u"second_pulse.php", .timeout = 2s};
inline constexpr RequestRule game_dump{.endpoint = u"send_game_dump.php"};
inline constexpr RequestRule chat{.endpoint = u"send_chat.php"};
inline constexpr RequestRule quit{.endpoint = u"send_i_quit.php"};
inline constexpr RequestRule parity{.endpoint = u"send_parity.php"};
inline constexpr RequestRule game{
    .endpoint = u"get_game.php", .limit = 30, .refusal = Refusal::any_error, .refusal_wait = 2s};
inline constexpr RequestRule sync{
    .endpoint = u"request_sync.php", .limit = 30, .refusal = Refusal::any_error, .refusal_wait = 2s};

// Barriers
inline constexpr RequestRule check_bid{.endpoint = u"check_ready_bid.php"};
inline constexpr RequestRule check_hand{.endpoint = u"check_ready_hand.php"};
inline constexpr RequestRule check_trick{.endpoint = u"check_ready_trick.php", .timeout = 2s, .limit = 40};
inline constexpr RequestRule check_trick_start{.endpoint = u"check_trick_start.php"};
inline constexpr RequestRule bid_ready{
    .endpoint = u"send_bid_ready.php", .timeout = 2s, .limit = 60, .message = {}};
inline constexpr RequestRule hand_ready{
    .endpoint = u"send_hand_ready.php", .timeout = 2s, .limit = 60, .message = {}};
inline constexpr RequestRule trick_ready{
    .endpoint = u"send_trick_ready.php", .timeout = 2s, .limit = 60, .message = {}};

// Reports
inline constexpr RequestRule deal_finish{
    .endpoint = u"send_deal_finish.php", .timeout = 2s, .limit = 60, .retry_wait = 3s};
inline constexpr RequestRule hand_finish{
    .endpoint = u"send_hand_finish.php", .limit = 30, .refusal = Refusal::refused};
inline constexpr RequestRule game_finish{.endpoint = u"send_game_finish.php", .limit = 30};

// Moves
inline constexpr RequestRule bid{.endpoint = u"send_bid.php", .timeout = 2s, .limit = 60, .is_move = true};
inline constexpr RequestRule pass{.endpoint = u"send_pass.php", .timeout = 2s, .limit = 60, .is_move = true};
inline constexpr RequestRule trump{
    .endpoint = u"send_trump.php", .timeout = 2s, .limit = 60, .is_move = true};
inline constexpr RequestRule pass_cards{
    .endpoint = u"send_pass_cards.php", .timeout = 2s, .limit = 60, .is_move = true};
inline constexpr RequestRule melds{.endpoint = u"send_melds.php", .limit = 30, .is_move = true};
inline constexpr RequestRule end_trick{.endpoint = u"send_end_trick.php", .limit = 30, .is_move = true};
inline constexpr RequestRule trick{.endpoint = u"send_trick.php",
                                   .timeout = 2s,
                                   .limit = 60,
                                   .message = u"Network error...",
                                   .is_move = true,
                                   .refusal = Refusal::refused,
                                   .refusal_log = card_refused};

// Where the robots' requests differ
inline constexpr RequestRule bot_bid{
    .endpoint = u"send_bid.php", .timeout = 2s, .limit = 60, .retry_wait = 1s, .is_move = true};
inline constexpr RequestRule bot_trick{.endpoint = u"send_trick.php",
                                       .timeout = 2s,
                                       .limit = 30,
                                       .is_move = true,
                                       .refusal = Refusal::refused,
                                       .free_refusals_until = 60,
                                       .refusal_log = card_refused};
inline constexpr RequestRule bot_turn{.endpoint = u"get_bot_turn.php",
                                      .limit = 30,
                                      .refusal = Refusal::any_error,
                                      .refusal_log = u"TRYING AGAIN GOT ERROR %1"};

} // namespace request
} // namespace meldhaven::online
