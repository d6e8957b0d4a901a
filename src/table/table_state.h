// What both tables know about the game in progress. It is plain data; each table adds what is its own.
#pragma once

#include "foundation/meld_tally.h"
#include "platform/clock.h"
#include "rules/auction.h"
#include "rules/scoring.h"
#include "rules/tricks.h"

namespace meldhaven {

/// The two tables look and move alike but for a few details, which depend on this.
enum class TableKind { offline, online };

/// The numbers are stored in the saved game. The online table knows only dealing, dealt and game_over.
enum class Phase {
    dealing = 0,
    dealt = 1,
    auction_won = 2,
    melds = 3,
    tricks = 4,
    scored = 5,
    game_over = 10
};

struct TableState : AuctionState {
    TableKind kind = TableKind::offline;
    /// An online table with typed chat, which takes room from the log.
    bool private_game = false;
    GameRules rules;
    /// The step of every card motion; most other waits are multiples of it.
    Seconds delay{0.015};
    PerSeat<QString> names;
    /// Online, the user id of whoever plays each seat now.
    PerSeat<int> user_ids;

    Phase state = Phase::dealing;
    LocalSeat turn = LocalSeat::user;
    Trump trump;
    /// The cards not yet dealt. The top one is the last.
    Cards Deck;
    Hands hands;
    PerSeat<PlayerMeldClass> melds;
    /// The cards picked to pass, oldest first.
    Cards selected_cards;
    std::optional<LocalSeat> trick_starter;
    Cards trickcards;
    std::vector<LocalSeat> trickthrowers;
    PerTeam<int> team_trick_points;
    PerTeam<int> scores;
    bool surrendered = false;

    bool dealing = false;
    int cards_moving = 0;
    /// A tap on one of the user's cards picks it for the pass, or plays it.
    bool canSelect = false;
    bool canDiscard = false;
    /// A pause that a tap ends is running.
    bool waiting = false;

    bool online() const { return kind == TableKind::online; }
    /// Throws std::bad_optional_access while nobody has bid or won the auction.
    LocalSeat bidder() const { return high_bidder.value(); }
    TeamPoints points_of(Team team) const;
    Cards legal_cards(LocalSeat seat) const;
    /// Why the bidding team must give up after the melds, if it must.
    std::optional<SurrenderReason> reason_to_surrender() const;
    /// Every card in the four hands.
    Cards held_cards() const;
    /// The table's invariant: no card is in two places among the deck, the hands and the trick.
    bool every_card_in_one_place() const;

    const QString& get_log_name(LocalSeat seat) const { return names[seat]; }
    /// "You", or the seat's name.
    QString get_player_name(LocalSeat seat) const;
    /// "Your", or the seat's name with "'s".
    QString get_turn_name(LocalSeat seat) const;
    /// "Ann and Bob".
    QString team_names(Team team) const;

    void clear_trick();
    /// Forgets the melds, the trick points and the surrender of the hand before.
    void clear_hand_points();
};

} // namespace meldhaven
