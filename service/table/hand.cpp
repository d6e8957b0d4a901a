/*
 * Carries one hand from the deal through the auction, trump, the passing of cards and the tricks.
 * The moves act for `turn_.seat` without checking anything, so the matching `may_` question must
 * come first. They end in `go_on`, which raises the turn id, while `open_bidding` and `open_trick`
 * change only the phase. Melds are counted once, after the second pass, and `score` joins them
 * with the trick points at the end.
 */
#include "service/table/hand.h"

#include "foundation/card_list.h"
#include "rules/computer_exchange.h"
#include "rules/deal.h"
#include "rules/scoring.h"

#include <algorithm>

namespace meldhaven::service {

Hand::Hand(const GameRules& rules, LocalSeat dealer, const Cards& shuffled, int first_turn_id)
    : rules_(rules), dealer_(dealer), shuffled_(shuffled),
      hands_(deal_hands(shuffled, dealer, rules.double_deck)),
      auction_(open_auction(rules)), turn_{first_turn_id, next_seat(dealer)} {}

bool Hand::awaits_move() const {
    return phase_ != Phase::dealt && phase_ != Phase::before_trick && phase_ != Phase::over;
}

PerTeam<int> Hand::score() const {
    PerTeam<TeamPoints> points;
    for (const LocalSeat seat : all_seats) {
        points[team_of(seat)].meld += melds_[seat].points;
        points[team_of(seat)].tricks += trick_points_[seat] + claimed_points_[seat];
    }
    // `high_bidder` is set by the time the hand is over, because `pass` fills it in before it
    // leaves the bidding.
    const Team bidders = team_of(*auction_.high_bidder);
    const Team defenders = other_team(bidders);
    const HandScore score =
        score_hand(auction_.current_bid, surrendered_, points[bidders], points[defenders], rules_);
    PerTeam<int> change;
    change[bidders] = score.bidders;
    change[defenders] = score.defenders;
    return change;
}

void Hand::open_bidding() {
    phase_ = Phase::bidding;
}

void Hand::open_trick() {
    phase_ = Phase::trick;
    // A claim ends the hand without a move: the turn id stays as it is, and the points are kept
    // apart from `trick_points_`.
    if (can_take_the_rest(turn_.seat, hands_, trump_)) {
        claimed_points_[turn_.seat] = claimed_points(hands_, rules_.double_deck);
        phase_ = Phase::over;
    }
}

/// Robots bid off the increment, so it is not enforced.
bool Hand::may_bid(LocalSeat seat, int amount) const {
    return is_on_turn(seat, Phase::bidding) && amount > auction_.current_bid && amount >= rules_.min_bid;
}

// A card listed twice would pass the count and the search of the hand, yet only one card would
// leave it, so duplicates are refused.
bool Hand::may_give(LocalSeat seat, const Cards& cards) const {
    return (is_on_turn(seat, Phase::first_pass) || is_on_turn(seat, Phase::second_pass)) &&
           cards.size() == cards_per_pass && Common::removeDuplicates(cards) == cards &&
           std::ranges::all_of(cards, [&](CardValue card) { return contains(hands_[seat], card); });
}

bool Hand::may_play(LocalSeat seat, CardValue card) const {
    return is_on_turn(seat, Phase::trick) &&
           contains(legal_tricks(hands_[seat], trick_, trump_, rules_.must_throw_higher), card);
}

void Hand::pass() {
    auction_.passed[turn_.seat] = true;
    if (const auto winner = auction_winner(auction_.passed)) {
        auction_.high_bidder = winner;
        // The winner owes at least the minimum. With a minimum of 50, a current bid of 40 becomes
        // 50 and one of 60 stays.
        auction_.current_bid = std::max(auction_.current_bid, rules_.min_bid);
        go_on(Phase::trump, *winner);
    } else {
        go_on(Phase::bidding, next_bidder(turn_.seat, auction_.passed));
    }
}

// A bid never ends the auction; only a pass can leave a single winner.
void Hand::bid(int amount) {
    auction_.record_bid(turn_.seat, amount);
    go_on(Phase::bidding, next_bidder(turn_.seat, auction_.passed));
}

void Hand::name_trump(Suit suit) {
    trump_ = suit;
    go_on(Phase::first_pass, partner_of(turn_.seat));
}

void Hand::give(const Cards& cards) {
    for (const CardValue card : cards) {
        std::erase(hands_[turn_.seat], card);
        hands_[partner_of(turn_.seat)].push_back(card);
    }
    // The bidder's partner gives first, then the bidder gives back, after which both hands are
    // final and the melds can be counted.
    if (phase_ == Phase::first_pass)
        go_on(Phase::second_pass, partner_of(turn_.seat));
    else
        count_melds();
}

void Hand::play(CardValue card) {
    std::erase(hands_[turn_.seat], card);
    trick_.push_back(card);
    if (trick_.size() < seat_count) {
        go_on(Phase::trick, next_seat(turn_.seat));
        return;
    }
    // The turn still belongs to whoever played the fourth card, and the winner is worked out from
    // that seat.
    const LocalSeat winner = who_won_trick(trick_, turn_.seat, trump_);
    // Every seat has played equally many cards when a trick is complete, so one empty hand means
    // that all are empty.
    const bool was_last = hands_[winner].empty();
    trick_points_[winner] += trick_points(trick_, was_last, rules_.double_deck);
    trick_.clear();
    go_on(was_last ? Phase::over : Phase::before_trick, winner);
}

void Hand::go_on(Phase phase, LocalSeat seat) {
    phase_ = phase;
    turn_ = {turn_.id + 1, seat};
}

void Hand::count_melds() {
    for (const LocalSeat seat : all_seats)
        melds_[seat] = MeldTallyClass::actual_melds(hands_[seat], trump_, rules_.double_deck);
    const LocalSeat bidder = *auction_.high_bidder;
    const LocalSeat partner = partner_of(bidder);
    // The bidding side is judged by the melds of both partners together. A surrendered hand goes
    // straight to its end; otherwise the bidder leads the first trick.
    surrendered_ = surrender_reason(auction_.current_bid, melds_[bidder].points + melds_[partner].points,
                                    hands_[bidder], hands_[partner], trump_, rules_)
                       .has_value();
    go_on(surrendered_ ? Phase::over : Phase::before_trick, bidder);
}

} // namespace meldhaven::service
