#include "service/table/barriers.h"

#include "service/wire/refusal.h"

namespace meldhaven::service {

int Barriers::count(const auto& holds) const {
    return static_cast<int>(std::ranges::count_if(
        all_seats, [&](LocalSeat seat) { return seating_.is_robot(seat) || holds(clients_[seat]); }));
}

void Barriers::next_hand() {
    is_first_hand_ = false;
    has_scores_ = false;
    for (Client& client : clients_)
        client.bid_ready = client.hand_ready = false;
    forget_parities();
}

void Barriers::forget_parities() {
    for (Client& client : clients_)
        client.parity.clear();
}

void Barriers::report_trick_ready(LocalSeat seat, int barrier) {
    require(barrier <= tricks_passed() + 1);
    clients_[seat].trick_ready = std::max(clients_[seat].trick_ready, barrier);
}

// Before the melds, these two reports can only be late repeats from the hand before.
void Barriers::report_hand_ready(LocalSeat seat) {
    clients_[seat].hand_ready = hand_.has_melded();
}

void Barriers::report_scores() {
    has_scores_ = hand_.has_melded();
}

Readiness Barriers::check_bid(const QString& parity) {
    if (hand_.has_melded())
        return {};
    if (hand_.phase() != Phase::dealt)
        return Readiness::passed(first_bidder_);

    // A parity report is sent only once. A lost one is no mismatch, or it would make everybody reload the
    // table; the first trick barrier compares all four in any case.
    const Readiness readiness{
        count([](const Client& client) { return client.bid_ready; }),
        count([&](const Client& client) { return client.parity.isEmpty() || client.parity == parity; }),
        hand_.turn()};
    if (readiness.has_passed()) {
        first_bidder_ = hand_.turn();
        hand_.open_bidding();
    }
    return readiness;
}

Readiness Barriers::check_hand() const {
    if (hand_.phase() == Phase::dealt && !is_first_hand_)
        return Readiness::passed(hand_.turn());
    // Four would let the client go, though the scores or the hand's last move are still missing.
    return {std::min(count([](const Client& client) { return client.hand_ready; }), seat_count - 1), 0,
            hand_.turn()};
}

bool Barriers::is_hand_done() const {
    return hand_.phase() == Phase::over && has_scores_ &&
           count([](const Client& client) { return client.hand_ready; }) == seat_count;
}

Readiness Barriers::check_trick(LocalSeat seat, int sequence, const QString& parity) {
    Client& client = clients_[seat];
    if (sequence < client.last_check)
        return {};
    // Looking again could tell a pass to a copy of the check whose answer nobody waits for any more.
    if (sequence == client.last_check)
        return client.last_answer;

    client.last_check = sequence;
    client.parity = parity;
    if (client.tricks_told == tricks_passed())
        client.last_answer = try_next_trick(parity);
    if (client.tricks_told < tricks_passed())
        client.last_answer = Readiness::passed(trick_leaders_[client.tricks_told++]);
    return client.last_answer;
}

bool Barriers::knows_of_trick(LocalSeat seat) const {
    return clients_[seat].tricks_told == tricks_passed();
}

int Barriers::players_at_trick() const {
    return count([&](const Client& client) { return client.tricks_told >= std::max(tricks_passed(), 1); });
}

Readiness Barriers::try_next_trick(const QString& parity) {
    if (hand_.phase() != Phase::before_trick)
        return {};
    // Whoever has not yet given a parity is not ready, rather than a mismatch; every check brings one.
    const Readiness readiness{count([&](const Client& client) {
                                  return client.trick_ready > tricks_passed() && !client.parity.isEmpty();
                              }),
                              count([&](const Client& client) { return client.parity == parity; }),
                              hand_.turn()};
    if (readiness.has_passed()) {
        trick_leaders_.push_back(hand_.turn());
        hand_.open_trick();
    }
    return readiness;
}

} // namespace meldhaven::service
