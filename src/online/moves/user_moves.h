// The user's turns. A move, tapped or automatic, is applied to the table at once and sent beside that.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class UserMoves : public TablePart {
public:
    UserMoves(Scene& scene, OnlineGame& game);

    // Each of these opens a turn and starts its count-down.
    void show_bid_widget();
    void show_trump_widget();
    void player_pass();
    void player_trick();
    /// Takes the means to move away, so that of a tap and the automatic move only the first counts.
    void close_turn();

private:
    // Each of these ends in the automatic move, unless the user moves first.
    void Count_Down_Bid();
    void Count_Down_Trump();
    void Count_Down_Pass();
    void Count_Down_Trick();

    void Bid_Button();
    void Player_Pass();
    Routine Send_Bid(std::optional<int> bid, int sequence);
    Routine Send_Pass(int sequence) { return Send_Bid(std::nullopt, sequence); }

    void name_trump(Suit suit);
    Routine Send_Trump(Suit suit);

    void pass_cards_click();
    void autoplay_choose_cards_to_pass();
    void autoplay_choose_cards_to_pass_back();
    Routine Send_Pass_Cards(Cards cards);

    void OnCardClick(CardValue card);
    void player_throw_trick(CardValue card);
    Routine Send_Trick(CardValue card);
    Routine wait_for_release(CardValue card) const;

    const Cards& hand() const { return state_.hands[LocalSeat::user]; }

    bool Bid_Responded = true;
};

} // namespace meldhaven::online
