/*
 * Brings the online table up from the stored preferences and answers resizing and the back key.
 * on_start() arms the give-up timer before load_game() fills the state and seats the players. Only
 * with valid seats does it start the routines that fetch the game, poll for events and keep the
 * watchdog's pulse.
 */
#include "online/online_game.h"

#include "foundation/game_code.h"
#include "platform/device.h"

#include <algorithm>

namespace meldhaven::online {
namespace {

// The waiting rooms store nothing outside these. A damaged value must neither spin the table nor stall it.
constexpr Seconds shortest_polling_interval = 15ms;
constexpr Seconds longest_polling_interval = 2s;

} // namespace

void OnlineGame::on_start() {
    watchdog.start_give_up_timer();
    load_game();
    end.RequestInterstitial();
    platform().device.keep_awake(true);
    prefs().set_int("Played_Online_Game", 1);
    prefs().save();
}

void OnlineGame::load_game() {
    // A missing code counts as a public game, just like the public code itself.
    state.private_game = prefs().has("game_code") && prefs().get_string("game_code") != public_game_code;
    state.user_id = prefs().get_int("User_ID");
    state.session_key = prefs().get_string("SK", u"********"_s);
    state.game_id = prefs().get_int("game_id");
    // A stored 0 becomes 15 ms and a stored 30 becomes 2 s.
    state.polling_interval = std::clamp(Seconds(prefs().get_float("polling_interval")),
                                        shortest_polling_interval, longest_polling_interval);
    set_sound_on(prefs().get_int("soundOn") != 0);
    chat.offer_typing(state.private_game);

    const bool is_seated = seating.load_player_panels();
    // The reset runs even when seating has failed, which is why the result is kept and tested
    // afterwards.
    hands.Reset();
    if (!is_seated) {
        watchdog.give_up(u"Invalid Seat Records"_s);
        return;
    }
    start(hands.Get_Game());
    start(poll.Check_In());
    start(watchdog.Second_Pulse());
}

void OnlineGame::size_objects() {
    view.size_objects();
    // The result is placed separately, so after a resize it has to be set again if the hand is
    // over.
    if (state.hand_ended) {
        hands.place_result();
    }
}

void OnlineGame::on_back_key() {
    // The first press closes an open panel; only with none open does the key ask about leaving.
    if (!view.close_open_panel()) {
        end.are_you_sure();
    }
}

} // namespace meldhaven::online
