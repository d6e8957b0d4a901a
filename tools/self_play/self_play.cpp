/*
 * Plays one hand of four computer seats from the auction to the score. play_hand runs the phases
 * in a fixed order, and each leaves its result in one PlayedHand for the next to read: the winner
 * of the auction names trump, trump guides the exchange, and meld and tricks are counted on the
 * exchanged hands. Whether setup.traits is filled decides in several phases which variant of the
 * computer's choice is used. random_setup supplies the input, and the setup itself is never
 * changed by the play.
 */
#include "self_play/self_play.h"

#include "foundation/random.h"
#include "rules/computer_bidding.h"
#include "rules/computer_exchange.h"
#include "rules/computer_play.h"
#include "rules/computer_trump.h"
#include "rules/deal.h"

#include <algorithm>

namespace meldhaven {
namespace {

// Seats bid or pass until auction_winner finds a winner among the passes. Without characters,
// every seat bids with default traits.
AuctionState run_auction(const SelfPlaySetup& setup) {
    const PerSeat<Traits> traits = setup.traits.value_or(PerSeat<Traits>{});
    const PerSeat<BidLimits> limits = set_computer_bids(setup.dealt, setup.rules, traits);
    AuctionState auction = open_auction(setup.rules);
    // The dealer is only the starting point: next_bidder moves the turn on before anyone is asked.
    for (LocalSeat turn = setup.dealer; !auction_winner(auction.passed);) {
        turn = next_bidder(turn, auction.passed);
        if (const auto amount = computer_bid(turn, auction, limits[turn], setup.rules, traits[turn]))
            auction.record_bid(turn, *amount);
        else
            auction.passed[turn] = true;
    }
    auction.high_bidder = auction_winner(auction.passed);
    // The auction can be won by the others' passes alone, so the contract is lifted to the minimum
    // where needed: with min_bid 20, a current bid of 19 becomes 20 and one of 23 stays.
    auction.current_bid = std::max(auction.current_bid, setup.rules.min_bid);
    return auction;
}

// The list of cards must be separate from both hands, since they change during the loop.
// std::erase removes every equal value, so a hand must not hold the same CardValue twice.
void hand_over(const Cards& cards, Cards& from, Cards& to) {
    for (const CardValue card : cards) {
        std::erase(from, card);
        to.push_back(card);
    }
}

void exchange_cards(const SelfPlaySetup& setup, LocalSeat bidder, PlayedHand& hand) {
    Cards& winner = hand.hands[bidder];
    Cards& partner = hand.hands[partner_of(bidder)];
    const int skill = setup.traits ? (*setup.traits)[partner_of(bidder)].skill : online_pass_skill;
    hand.given = computer_choose_cards_to_pass(partner, winner, skill, hand.trump);
    hand_over(hand.given, partner, winner);
    // Chosen only after the first hand-over, so the winner picks from the enlarged hand. The
    // online variant does not get to see the partner's cards.
    hand.returned = setup.traits ? computer_choose_cards_to_pass_back(winner, partner, hand.trump)
                                 : computer_choose_cards_to_pass_back(winner, hand.trump);
    hand_over(hand.returned, winner, partner);
}

void play_tricks(const SelfPlaySetup& setup, LocalSeat leader, PlayedHand& hand) {
    const GameRules& rules = setup.rules;
    // A working copy that the tricks use up; hand.hands must keep the cards as they were after the
    // exchange.
    Hands hands = hand.hands;
    Cards cardsinplay = deck(rules.double_deck);
    Cards trick;
    while (!hands[leader].empty()) {
        // Tested before each trick, so a claim can come even before the first card. The points
        // still in the hands go to the leader's team.
        if (can_take_the_rest(leader, hands, hand.trump)) {
            hand.points[team_of(leader)].tricks += claimed_points(hands, rules.double_deck);
            return;
        }
        trick.clear();
        for (int position = 0; position < seat_count; ++position) {
            const LocalSeat turn = seat_after(leader, position);
            const CardValue card =
                setup.traits
                    ? computer_choose_trick(hands[turn], hands[partner_of(turn)], (*setup.traits)[turn].skill,
                                            cardsinplay, trick, hand.trump, rules.must_throw_higher)
                    : computer_choose_trick(turn, hands, trick, hand.trump, rules.must_throw_higher);
            std::erase(hands[turn], card);
            std::erase(cardsinplay, card);
            trick.push_back(card);
            hand.played.push_back(card);
        }
        // The seat before the leader has played the last card of the trick. From here on the
        // leader is the winner, so the next line credits the right team, and an empty hand there
        // marks the last trick.
        leader = who_won_trick(trick, previous_seat(leader), hand.trump);
        hand.points[team_of(leader)].tricks += trick_points(trick, hands[leader].empty(), rules.double_deck);
    }
}

} // namespace

// Dealer, shuffle and characters are drawn in this order from one generator; another order would
// give a different hand for the same seed. Two seats may draw the same character.
SelfPlaySetup random_setup(const GameRules& rules, bool online, Random& random) {
    SelfPlaySetup setup{.rules = rules, .dealer = all_seats[random.range(0, seat_count)]};
    Cards cards = deck(rules.double_deck);
    random.shuffle(cards);
    setup.dealt = deal_hands(cards, setup.dealer, rules.double_deck);
    if (!online) {
        PerSeat<Traits>& traits = setup.traits.emplace();
        for (const LocalSeat seat : all_seats)
            traits[seat] =
                character_traits(computer_characters[random.range(0, computer_characters.size())].name, seat);
    }
    return setup;
}

PlayedHand play_hand(const SelfPlaySetup& setup) {
    PlayedHand hand{.auction = run_auction(setup), .hands = setup.dealt};
    // Always filled, since run_auction leaves its loop only when there is a winner.
    const LocalSeat bidder = *hand.auction.high_bidder;
    const int bid = hand.auction.current_bid;
    hand.trump = choose_trump(hand.hands[bidder]);
    exchange_cards(setup, bidder, hand);

    for (const LocalSeat seat : all_seats) {
        hand.melds[seat] =
            MeldTallyClass::actual_melds(hand.hands[seat], hand.trump, setup.rules.double_deck);
        hand.points[team_of(seat)].meld += hand.melds[seat].points;
    }
    const Team bidders = team_of(bidder);
    // Judged on the meld after the exchange. If the bidders surrender, both teams enter the score
    // with no trick points.
    const bool surrendered = surrender_reason(bid, hand.points[bidders].meld, hand.hands[bidder],
                                              hand.hands[partner_of(bidder)], hand.trump, setup.rules)
                                 .has_value();
    if (!surrendered)
        play_tricks(setup, bidder, hand);
    hand.score =
        score_hand(bid, surrendered, hand.points[bidders], hand.points[other_team(bidders)], setup.rules);
    return hand;
}

} // namespace meldhaven
