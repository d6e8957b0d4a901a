// The online table. Every client deals and plays the same hand by itself: it applies its user's moves at
// once and everybody else's as they arrive, and meets the other clients at a barrier between the phases.
//
//     deal (HandCycle) -> bid barrier -> Bidding -> CardExchange -> MeldRound
//         -> trick barrier and TrickPlay, trick by trick -> scoring (HandCycle) -> hand barrier or GameEnd
#pragma once

#include "online/chat/table_chat.h"
#include "online/hand/bidding.h"
#include "online/hand/card_exchange.h"
#include "online/hand/hand_cycle.h"
#include "online/hand/meld_round.h"
#include "online/hand/trick_play.h"
#include "online/moves/robots.h"
#include "online/moves/turn_clock.h"
#include "online/moves/user_moves.h"
#include "online/popups/game_end.h"
#include "online/popups/player_popups.h"
#include "online/seating.h"
#include "online/sync/barriers.h"
#include "online/sync/parity.h"
#include "online/wire/event_poll.h"
#include "online/wire/requests.h"
#include "online/wire/watchdog.h"
#include "table/table_view.h"

namespace meldhaven::online {

class OnlineGame : public Controller {
public:
    using Controller::Controller;

    OnlineState state;
    TableView view{scene(), state};

    Seating seating{scene(), *this};
    Requests requests{scene(), *this};
    EventPoll poll{scene(), *this};
    Watchdog watchdog{scene(), *this};
    Barriers barriers{scene(), *this};
    Parity parity{scene(), *this};
    HandCycle hands{scene(), *this};
    Bidding bidding{scene(), *this};
    CardExchange exchange{scene(), *this};
    MeldRound melds{scene(), *this};
    TrickPlay tricks{scene(), *this};
    TurnClock clock{scene(), *this};
    UserMoves user{scene(), *this};
    Robots robots{scene(), *this};
    TableChat chat{scene(), *this};
    PlayerPopups popups{scene(), *this};
    GameEnd end{scene(), *this};

private:
    void on_start() override;
    void size_objects() override;
    void on_back_key() override;
    void on_touch() override { view.touched(); }

    void load_game();
};

} // namespace meldhaven::online
