// A running game. It takes the clients' moves, turns them into events, replaces people who have gone with
// robots and records the result. Moves answer with the tags of their reply, or refuse.
#pragma once

#include "service/table/barriers.h"
#include "service/table/event_log.h"
#include "service/table/move_memory.h"

namespace meldhaven::service {

class Chance;
class Database;

class Table {
public:
    Table(const GameRules& rules, const PerServerSeat<PlayerClass>& players, Database& db, Chance& chance,
          Time now);
    Q_DISABLE_COPY_MOVE(Table)

    const GameRules& rules() const { return rules_; }
    const Hand& hand() const { return hand_; }
    const PerTeam<int>& scores() const { return scores_; }
    /// Won, or left by everybody.
    bool has_finished() const { return finished_; }
    bool holds_best_hand_of_day(LocalSeat seat) const { return best_of_day_ == seat; }

    Seating& seating() { return seating_; }
    EventLog& events() { return events_; }
    Barriers& barriers() { return barriers_; }

    // Moves, in table_moves.cpp.
    QString bid(LocalSeat seat, int amount, int sequence, Time now);
    QString pass(LocalSeat seat, int sequence, Time now);
    QString name_trump(LocalSeat seat, Suit suit, Time now);
    QString give(LocalSeat seat, const Cards& cards, Time now);
    QString play(LocalSeat seat, CardValue card, Time now);
    void chat(LocalSeat seat, const QString& text, Time now);

    // The checks that may move the game on.
    Readiness check_bid(const QString& parity, Time now);
    Readiness check_trick(LocalSeat seat, int sequence, const QString& parity, Time now);
    Readiness check_hand();

    // Robots and leavers, in table_robots.cpp.
    /// The section that names a robot's turn, or nothing. Refuses when the asker should ask again.
    QString robot_turn(LocalSeat asker, Time now) const;
    void quit(int user_id, Time now);
    /// Removes whoever has been silent, or has held the turn, for too long.
    void keep_time(Time now);

private:
    struct TurnClock {
        int turn_id;
        Time started;
        Time last_call;
    };

    Hand deal(LocalSeat dealer, int first_turn_id) const;
    bool awaits_move() const;
    /// Draws the consequences of a change: scores a hand that has ended, and times a turn that has begun.
    void settle(Time now);
    void score_hand(Time now);
    void record_melds(Time now);

    void announce(LocalSeat mover, const char* tag, const QString& content, Time now);
    QString next_turn_tag() const;

    void remove(LocalSeat seat, Time now);
    QString replacement_event(LocalSeat seat) const;

    Database& db_;
    Chance& chance_;
    GameRules rules_;
    Seating seating_;
    Hand hand_;
    Barriers barriers_{hand_, seating_};
    EventLog events_;
    PerSeat<MoveMemory> answers_;
    PerTeam<int> scores_;
    std::optional<LocalSeat> best_of_day_;
    /// Empty while no move is awaited.
    std::optional<TurnClock> clock_;
    bool card_since_replacement_ = false;
    bool is_scored_ = false;
    bool finished_ = false;
};

} // namespace meldhaven::service
