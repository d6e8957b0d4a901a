// What the event poll brings: other seats' moves, chat and replacements, with their seats made local.
#pragma once

#include "foundation/card.h"
#include "foundation/seats.h"

namespace meldhaven::online {

struct TableEvent {
    struct Bid {
        LocalSeat pos;
        LocalSeat next_turn;
        int amount;
    };
    struct Pass {
        LocalSeat pos;
        LocalSeat next_turn;
        /// Set by the third pass.
        std::optional<int> winning_bid;
    };
    struct TrumpNamed {
        LocalSeat next_turn;
        Suit suit;
    };
    struct PassCards {
        LocalSeat next_turn;
        /// Ids, since the deck in use may not be known yet.
        QString cards;
        LocalSeat from;
        LocalSeat to;
        bool last_pass;
    };
    struct Chat {
        LocalSeat pos;
        QString text;
    };
    struct Replace {
        LocalSeat pos;
        int bot_id;
        QString name;
        bool im_bot_master;
    };

    /// -1 when the reply holds no event.
    int mid = -1;
    std::optional<Bid> bid;
    std::optional<Pass> pass;
    std::optional<TrumpNamed> trump;
    std::optional<PassCards> pass_cards;
    /// The id of a card played by the seat on turn.
    std::optional<int> card;
    std::optional<Chat> chat;
    std::optional<Replace> replace;
};

/// These throw ParseError for a number, a seat or a suit that is none.
TableEvent read_table_event(QStringView reply, ServerSeat my_position);
LocalSeat read_seat(QStringView text, QAnyStringView tag, ServerSeat my_position);

/// Whether a reply or an event about a pass says that only one bidder is left.
bool ends_bidding(QStringView pass);

} // namespace meldhaven::online
