/*
 * Decides a computer seat's bids in two stages. `set_computer_bids` first turns the hands into
 * limits, an opening bid and a ceiling for each seat. On a seat's turn `computer_bid` then sets
 * those limits against the standing bid and opens, raises by one step or passes. The seat's habits
 * and its character's traits bear on both stages.
 */
#include "rules/computer_bidding.h"

#include "foundation/meld_estimates.h"
#include "rules/computer_trump.h"

#include <algorithm>

namespace meldhaven {
namespace {

/// The seats bid a little differently, whoever sits in them.
struct SeatHabits {
    /// For aggression 1, for 2, and for any other.
    std::array<int, 3> bonus;
    // Caps the opening bid alone; a hand worth more still counts in full towards the ceiling.
    int highest_opening;
    bool opens_at_min_bid;
    bool yields_before_opening;
};

constexpr SeatHabits partner_habits{
    .bonus = {1, 2, 3}, .highest_opening = 30, .opens_at_min_bid = true, .yields_before_opening = true};
constexpr SeatHabits opponent1_habits{
    .bonus = {1, 3, 4}, .highest_opening = 35, .opens_at_min_bid = true, .yields_before_opening = false};
constexpr SeatHabits opponent2_habits{
    .bonus = {1, 2, 4}, .highest_opening = 35, .opens_at_min_bid = false, .yields_before_opening = false};
constexpr PerSeat<SeatHabits> habits{{partner_habits, opponent1_habits, partner_habits, opponent2_habits}};

BidLimits bid_limits(LocalSeat seat, const Hands& hands, const GameRules& rules, Traits traits) {
    const Cards& hand = hands[seat];
    const int own =
        MeldTallyClass::preliminary_meld_points(hand, rules.double_deck) + predicted_trick_points(hand);
    const int from_partner = MeldTallyClass::partners_predicted_meld_points(hand, hands[partner_of(seat)],
                                                                            traits.risk, traits.skill);
    const int ceiling = own + from_partner + get_agressivness(seat, traits.agression, rules.double_deck);
    if (ceiling < rules.min_bid)
        return {0, ceiling};
    // A hand worth 24 with 8 expected from the partner and a bonus of 2 has a ceiling of 34. With
    // a minimum bid of 20 it opens at 24, with a minimum of 25 at 25.
    return {std::max(std::min(own, habits[seat].highest_opening), rules.min_bid), ceiling};
}

} // namespace

int get_agressivness(LocalSeat seat, int agression, bool double_deck) {
    const auto [timid, steady, bold] = habits[seat].bonus;
    // Agression 0, which the online robots have, falls in with 3: in the first opponent's seat
    // both add 4, or 8 with a double deck.
    const int bonus = agression == 1 ? timid : agression == 2 ? steady : bold;
    return double_deck ? 2 * bonus : bonus;
}

PerSeat<BidLimits> set_computer_bids(const Hands& hands, const GameRules& rules,
                                     const PerSeat<Traits>& traits) {
    PerSeat<BidLimits> limits;
    for (const LocalSeat seat : all_seats)
        limits[seat] = bid_limits(seat, hands, rules, traits[seat]);
    return limits;
}

bool yield_to_partner(LocalSeat seat, const AuctionState& auction, BidLimits limits, const GameRules& rules,
                      Traits traits) {
    // The neighbours on both sides are the other team; while either is still bidding, the seat
    // does not yield.
    if (!auction.passed[next_seat(seat)] || !auction.passed[previous_seat(seat)])
        return false;
    // On the user's team the traits play no part: one bid from the partner at any time is enough.
    if (team_of(seat) == Team::user)
        return auction.placed_bid[partner_of(seat)];

    const auto has_fewer_raises_left_than = [&](int raises) {
        // With a standing bid of 30 and steps of 1, six raises lead to 36, so a ceiling of 35
        // yields and one of 36 does not.
        return limits.maxbid < auction.current_bid + raises * rules.bid_increment;
    };
    switch (traits.agression) {
    case 1:
        return true;
    case 2:
        return has_fewer_raises_left_than(6);
    case 3:
        return has_fewer_raises_left_than(4);
    default:
        return false;
    }
}

std::optional<int> computer_bid(LocalSeat seat, const AuctionState& auction, BidLimits limits,
                                const GameRules& rules, Traits traits) {
    const bool yields = yield_to_partner(seat, auction, limits, rules, traits);
    const int lowest_opening = habits[seat].opens_at_min_bid ? rules.min_bid : rules.min_bid + 1;

    // A seat without this habit goes on to the opening test even when it yields, so it may still
    // open but will not raise.
    if (yields && habits[seat].yields_before_opening)
        return std::nullopt;
    // Jumps straight to the opening bid: at a standing 19, a `minbid` of 24 bids 24. Where the
    // minimum is 20 and the seat does not open at it, a `minbid` of 20 fails here and is left to
    // the raise below.
    if (auction.current_bid < limits.minbid && limits.minbid >= lowest_opening)
        return limits.minbid;
    // The ceiling is held against the standing bid, not the new one: with a ceiling of 34 and
    // steps of 5, a standing 30 becomes 35.
    if (!yields && auction.current_bid < limits.maxbid)
        return auction.current_bid + rules.bid_increment;
    return std::nullopt;
}

} // namespace meldhaven
