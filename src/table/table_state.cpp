/*
 * Answers questions about the game from the table's plain data and clears what lasts for one trick
 * or one hand. The rules are worked out by free functions such as legal_tricks and
 * surrender_reason, which get the fields they need from here.
 */
#include "table/table_state.h"

#include "foundation/card_list.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

TeamPoints TableState::points_of(Team team) const {
    const auto [first, second] = seats_of(team);
    // Melds are kept by seat but trick points by team, so just the melds are added: 12 and 4, with
    // 20 from tricks, give 16 and 20.
    return {.meld = melds[first].points + melds[second].points, .tricks = team_trick_points[team]};
}

Cards TableState::legal_cards(LocalSeat seat) const {
    return legal_tricks(hands[seat], trickcards, trump, rules.must_throw_higher);
}

std::optional<SurrenderReason> TableState::reason_to_surrender() const {
    return surrender_reason(current_bid, points_of(team_of(bidder())).meld, hands[bidder()],
                            hands[partner_of(bidder())], trump, rules);
}

Cards TableState::held_cards() const {
    Cards cards;
    for (const Cards& hand : hands) {
        cards.insert(cards.end(), hand.begin(), hand.end());
    }
    return cards;
}

bool TableState::every_card_in_one_place() const {
    Cards cards = held_cards();
    cards.insert(cards.end(), Deck.begin(), Deck.end());
    cards.insert(cards.end(), trickcards.begin(), trickcards.end());
    // A card in two places makes the list without duplicates shorter, say 79 against 80. A card
    // that is in no place at all goes unnoticed.
    return Common::removeDuplicates(cards).size() == cards.size();
}

QString TableState::get_player_name(LocalSeat seat) const {
    return seat == LocalSeat::user ? u"You"_s : names[seat];
}

QString TableState::get_turn_name(LocalSeat seat) const {
    return seat == LocalSeat::user ? u"Your"_s : names[seat] + u"'s"_s;
}

QString TableState::team_names(Team team) const {
    const auto [first, second] = seats_of(team);
    return names[first] + u" and "_s + names[second];
}

void TableState::clear_trick() {
    // The two lists match position by position, so they are emptied together.
    trickcards.clear();
    trickthrowers.clear();
}

void TableState::clear_hand_points() {
    for (PlayerMeldClass& meld : melds) {
        meld.Reset();
    }
    team_trick_points.fill(0);
    surrendered = false;
}

} // namespace meldhaven
