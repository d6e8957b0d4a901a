// The two ends of a hand: fetching and dealing it, and scoring it.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class HandCycle : public TablePart {
public:
    using TablePart::TablePart;

    /// Forgets all that belongs to one hand.
    void Reset();
    Routine Get_Game();
    void next_hand();

    /// Leads to the hand barrier, or to the end of the game.
    Routine end_hand();
    /// Moves the directions up, out of the way of the chat suggestions.
    void place_result();

private:
    /// Takes the rules, the scores and the deck. False when the deck is not the one that the rules ask for.
    bool update_game(const Reply& reply);
    void update_score(int team1_score, int team2_score);
    Routine deal_cards(LocalSeat dealer);
};

} // namespace meldhaven::online
