// The robots' moves, which one client, the bot master, decides and sends in their names. It applies none of
// them: they come back as events, to it as to everybody else.
#pragma once

#include "online/table_part.h"
#include "online/wire/request_table.h"

namespace meldhaven::online {

/// The computer's choices for the seat, which also stand in for a user whose time has run out.
/// Four cards for the partner who won the bid.
Cards first_pass_cards(const OnlineState& state, LocalSeat giver);
/// Four cards that the bid winner gives back.
Cards pass_back_cards(const OnlineState& state, LocalSeat winner);
/// Whichever of the two passes is the seat's to make.
Cards cards_to_pass(const OnlineState& state, LocalSeat giver);
CardValue card_to_play(const OnlineState& state, LocalSeat seat);

class Robots : public TablePart {
public:
    using TablePart::TablePart;

    void bid(LocalSeat seat);
    void name_trump(LocalSeat seat);
    void bot_choose_cards_to_pass(LocalSeat seat);
    void bot_choose_cards_to_pass_back(LocalSeat seat);
    void play_card(LocalSeat seat);

    /// A move has come as an event, so whatever is still being sent for this turn has done its work.
    void move_arrived();
    /// For a robot's turn that may have begun without anybody playing it.
    void ask_whose_turn();

private:
    void make_move(Routine move);
    Payload from(LocalSeat seat) const;
    /// Each attempt comes after a pause, in which the robot seems to think.
    Task<std::optional<Reply>> send_move(const RequestRule& rule, Payload payload, Seconds pause);
    Routine think(Seconds pause);
    /// A move that the service refuses is decided afresh, if it is the robot's turn at all.
    Routine send_or_ask(const RequestRule& rule, Payload payload);

    Routine Send_Bot_Bid(LocalSeat seat, int bid, int sequence);
    Routine Send_Bot_Pass(LocalSeat seat, int sequence);
    Routine Send_Bot_Trump(LocalSeat seat, Suit suit);
    Routine Send_Bot_Pass_Cards(LocalSeat seat, const Cards& cards);
    Routine Send_Bot_Trick(LocalSeat seat, CardValue card);
    Routine get_ready_to_play();

    Routine Get_Bot_Turn();
    void handle_get_bot_turn(const Reply& reply);

    RoutineHandle move_;
    RoutineHandle query_;
};

} // namespace meldhaven::online
