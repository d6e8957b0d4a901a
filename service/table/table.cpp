/*
 * Runs a game by joining its hand, barriers and scores. A check may open the bidding or a trick,
 * and `settle` must follow it, to score a hand that has ended and to keep the turn clock in step.
 * `check_hand` deals again once the hand barrier is done, until the game has finished.
 */
#include "service/table/table.h"

#include "foundation/card_list.h"
#include "rules/scoring.h"
#include "service/lobby/public_tables.h"
#include "service/people/results.h"
#include "service/store/secrets.h"

namespace meldhaven::service {

Table::Table(const GameRules& rules, const PerServerSeat<PlayerClass>& players, Database& db, Chance& chance,
             Time now)
    : db_(db), chance_(chance), rules_(rules), seating_(players, now),
      hand_(deal(all_seats[chance.fresh().range(0, seat_count)], 1)) {}

Readiness Table::check_bid(const QString& parity, Time now) {
    const Readiness readiness = barriers_.check_bid(parity);
    settle(now);
    return readiness;
}

Readiness Table::check_trick(LocalSeat seat, int sequence, const QString& parity, Time now) {
    const Readiness readiness = barriers_.check_trick(seat, sequence, parity);
    settle(now);
    return readiness;
}

Readiness Table::check_hand() {
    if (!finished_ && barriers_.is_hand_done()) {
        // The barriers refer to `hand_`, so the new hand is assigned in place. Its turn ids go on
        // from the old ones: after turn 57 it starts with 58.
        hand_ = deal(next_deal(hand_.dealer()), hand_.turn().id + 1);
        barriers_.next_hand();
        for (MoveMemory& answers : answers_)
            answers.next_hand();
        best_of_day_.reset();
        is_scored_ = false;
    }
    return barriers_.check_hand();
}

Hand Table::deal(LocalSeat dealer, int first_turn_id) const {
    Cards cards = deck(rules_.double_deck);
    chance_.fresh().shuffle(cards);
    return Hand(rules_, dealer, cards, first_turn_id);
}

/// A trick has started only once every client knows of it; an earlier lead would reach some too soon.
bool Table::awaits_move() const {
    return !finished_ && hand_.awaits_move() &&
           (hand_.phase() != Phase::trick || barriers_.players_at_trick() == seat_count);
}

void Table::settle(Time now) {
    // Settling happens after every bid and trick check, so `is_scored_` keeps the same hand from
    // being added twice.
    if (hand_.phase() == Phase::over && !is_scored_ && !finished_)
        score_hand(now);
    if (!awaits_move())
        clock_.reset();
    else if (!clock_ || clock_->turn_id != hand_.turn().id)
        clock_ = {hand_.turn().id, now, now};
}

void Table::score_hand(Time now) {
    is_scored_ = true;
    const PerTeam<int> change = hand_.score();
    for (const Team team : all_teams)
        scores_[team] += change[team];
    finished_ = Game_Over(scores_, hand_.auction().placed_bid, rules_);
    if (!finished_)
        return;

    // These are the people and robots seated at the end, after any replacements.
    PerSeat<int> user_ids;
    for (const LocalSeat seat : all_seats)
        user_ids[seat] = seating_.player(seat).user_id;
    const Team winners =
        game_winner(scores_, hand_.auction().high_bidder, rules_, online_tie_winner(service_view));
    record_game(db_, user_ids, winners, now);
}

void Table::record_melds(Time now) {
    for (const LocalSeat seat : all_seats) {
        const MeldedHand melded{Common::customSort(hand_.cards(seat), false, std::nullopt),
                                hand_.meld(seat).points, open_table_id(rules_.double_deck)};
        // When several seats get a yes, the last of them holds the best hand.
        if (record_hand(db_, seating_.player(seat).user_id, melded, now))
            best_of_day_ = seat;
    }
}

} // namespace meldhaven::service
