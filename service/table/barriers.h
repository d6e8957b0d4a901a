// The points at which the clients of a table wait for each other: before the bidding, before each trick and
// between hands. Any report, check or answer may be lost, late or repeated.
#pragma once

#include "service/table/seating.h"

namespace meldhaven::service {

struct Readiness {
    int players_ready = 0;
    int parity_matches = 0;
    Turn turn;

    static Readiness passed(Turn turn) { return {seat_count, seat_count, turn}; }
    bool has_passed() const { return players_ready == seat_count && parity_matches == seat_count; }
};

/// Robots count as ready and as matching. A check that finds everybody ready moves the hand on.
class Barriers {
public:
    Barriers(Hand& hand, const Seating& seating) : hand_(hand), seating_(seating) {}

    /// To be called after each deal but the first.
    void next_hand();
    /// To be called when cards have changed hands or a trick is complete.
    void forget_parities();

    void report_parity(LocalSeat seat, const QString& parity) { clients_[seat].parity = parity; }
    void report_bid_ready(LocalSeat seat) { clients_[seat].bid_ready = true; }
    /// Trick barriers are numbered through the whole game, from 1.
    void report_trick_ready(LocalSeat seat, int barrier);
    void report_hand_ready(LocalSeat seat);
    void report_scores();

    /// These two checks do not say who asks, so they keep passing until nobody can still be waiting.
    Readiness check_bid(const QString& parity);
    Readiness check_hand() const;
    /// Whether the hand barrier wants the next deal, after which it passes.
    bool is_hand_done() const;

    /// A client numbers its checks, and uses a number again only when it has missed the answer.
    Readiness check_trick(LocalSeat seat, int sequence, const QString& parity);
    /// Whether the client has been told that the latest trick barrier passed.
    bool knows_of_trick(LocalSeat seat) const;
    int players_at_trick() const;

private:
    struct Client {
        /// Empty when none has been heard for the cards as they lie.
        QString parity;
        bool bid_ready = false;
        bool hand_ready = false;
        int trick_ready = 0;
        int tricks_told = 0;
        int last_check = 0;
        Readiness last_answer;
    };

    int count(const auto& holds) const;
    int tricks_passed() const { return static_cast<int>(trick_leaders_.size()); }
    Readiness try_next_trick(const QString& parity);

    Hand& hand_;
    const Seating& seating_;
    PerSeat<Client> clients_;
    bool is_first_hand_ = true;
    bool has_scores_ = false;
    Turn first_bidder_;
    /// One for each trick barrier that has passed.
    std::vector<Turn> trick_leaders_;
};

} // namespace meldhaven::service
