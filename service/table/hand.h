// One hand as the referee sees it: all the cards, whose move it is, and which moves are legal.
#pragma once

#include "foundation/meld_tally.h"
#include "rules/auction.h"
#include "rules/tricks.h"

namespace meldhaven::service {

/// The rules speak of local seats. The service watches from the first seat, where the numbers of local and
/// server seats are the same, and where `Team::user` is team 1.
inline constexpr ServerSeat service_view = ServerSeat::first;

/// `dealt`, `before_trick` and `over` wait for a barrier; the others wait for a move.
enum class Phase { dealt, bidding, trump, first_pass, second_pass, before_trick, trick, over };

struct Turn {
    /// Rises with every move of the game.
    int id = 0;
    LocalSeat seat = LocalSeat::user;
};

/// Each move is made for the seat on turn, and only after its `may_` question has been answered with yes.
class Hand {
public:
    Hand(const GameRules& rules, LocalSeat dealer, const Cards& shuffled, int first_turn_id);

    Phase phase() const { return phase_; }
    Turn turn() const { return turn_; }
    bool awaits_move() const;
    bool has_melded() const { return phase_ > Phase::second_pass; }

    LocalSeat dealer() const { return dealer_; }
    const Cards& shuffled() const { return shuffled_; }
    const AuctionState& auction() const { return auction_; }
    /// In dealt order with received cards last: clients sort copies of a card by that order.
    const Cards& cards(LocalSeat seat) const { return hands_[seat]; }
    const PlayerMeldClass& meld(LocalSeat seat) const { return melds_[seat]; }
    /// Without a claim, which a client that reloads the table has yet to count for itself.
    int trick_points_won(LocalSeat seat) const { return trick_points_[seat]; }
    /// What each team's score changes by, once the hand is over.
    PerTeam<int> score() const;

    void open_bidding();
    /// Ends the hand when the leader cannot lose another trick.
    void open_trick();

    bool may_pass(LocalSeat seat) const { return is_on_turn(seat, Phase::bidding); }
    bool may_bid(LocalSeat seat, int amount) const;
    bool may_name_trump(LocalSeat seat) const { return is_on_turn(seat, Phase::trump); }
    bool may_give(LocalSeat seat, const Cards& cards) const;
    bool may_play(LocalSeat seat, CardValue card) const;

    void pass();
    void bid(int amount);
    void name_trump(Suit suit);
    void give(const Cards& cards);
    void play(CardValue card);

private:
    bool is_on_turn(LocalSeat seat, Phase phase) const { return phase_ == phase && turn_.seat == seat; }
    void go_on(Phase phase, LocalSeat seat);
    void count_melds();

    GameRules rules_;
    LocalSeat dealer_;
    Cards shuffled_;
    Hands hands_;
    AuctionState auction_;
    Phase phase_ = Phase::dealt;
    Turn turn_;
    Trump trump_;
    PerSeat<PlayerMeldClass> melds_;
    Cards trick_;
    PerSeat<int> trick_points_;
    PerSeat<int> claimed_points_;
    bool surrendered_ = false;
};

} // namespace meldhaven::service
