/*
 * Keeps one Card object for each card of the deck and puts it where TableState says it belongs:
 * deck, hand, pass area or trick. size_areas picks the layout from which the other methods take
 * positions and scales, so it must run before sort_hands when the screen or hand size changes. The
 * move methods start coroutines that all end in fly, which counts itself in cards_moving;
 * wait_for_motions watches that shared count.
 */
#include "table/view/table_cards.h"

#include "foundation/card_list.h"

namespace meldhaven {
namespace {

constexpr int largest_dealt_hand = 20;
constexpr int deal_moves = 11;
constexpr int card_moves = 5;
// The user's tricks leave the screen at the bottom.
constexpr QPointF user_takes_to{0, -600};

} // namespace

TableCards::TableCards(Scene& scene, TableState& state) : Component(scene), state_(state) {}

void TableCards::size_areas() {
    const bool dealt = state_.state != Phase::dealing;
    // While the partner's cards are on show the hand keeps the layout they came to, whose raised directions
    // leave room for them.
    layout_ = card_layout(aspect(), dealt ? laid_out_hand_size() : hand_size(state_.rules.double_deck));
    if (dealt && !state_.dealing && laid_out_hand_size() > largest_dealt_hand) {
        layout_.shrink_for_full_hand();
    }
    get_Zone(LocalSeat::user).set_local_position({0, layout_.hand_area_y});
    PlayerPassArea.set_local_position({0, layout_.pass_area_y});
    TrickArea.set_local_position({0, layout_.trick_area_y});
    // The deck's position depends on the aspect, so a deck lying at a dealer is placed again.
    if (dealer_) {
        place_deck(*dealer_);
    }
}

void TableCards::sort_hands() {
    sort_hand();
    for (const LocalSeat seat : {LocalSeat::partner, LocalSeat::opponent1, LocalSeat::opponent2}) {
        sort_fan(seat);
    }
}

void TableCards::sort_hand() {
    Cards& hand = state_.hands[LocalSeat::user];
    hand = Common::customSort(hand, false, state_.trump);
    // Counts only the cards laid in the hand, so those skipped below leave no gaps.
    int placed = 0;
    for (const CardValue value : hand) {
        Card& card = (*this)[value];
        // A window resized while the partner's cards are shown leaves them on show.
        if (card.parentItem() == &PlayerPassArea) {
            continue;
        }
        card.SetFaceUp();
        card.set_scale(player_card_scale());
        card.reparent(get_Zone(LocalSeat::user));
        card.set_local_position(get_player_sort_target(placed++));
        // Setting the position has just put the card at its plain place, so a highlighted one must
        // be raised again.
        if (card.highlighted()) {
            card.RaiseUp();
        }
    }
    place_passed_cards();
    if (state_.canDiscard && hand.size() >= 2) {
        disable_illegal_cards();
    }
    // A trick of one to three cards is laid again only if its first card's scale differs from the
    // layout's, the sign that the layout has changed since.
    const bool trick_under_way = !state_.trickcards.empty() && state_.trickcards.size() < seat_count;
    if (trick_under_way && (*this)[state_.trickcards.front()].scale() != layout_.card_scale) {
        place_trick();
    }
}

void TableCards::place_passed_cards() {
    // They came one by one, each to the end of the row and of the area's children.
    for (int seq = 0; QQuickItem * item : PlayerPassArea.childItems()) {
        // Children that are not cards are skipped without using up a place. Places count from 1,
        // as pass_seq does.
        if (auto* card = qobject_cast<Card*>(item)) {
            card->SetFaceUp();
            card->set_scale(player_card_scale());
            card->set_local_position(layout_.get_player_pass_target(++seq));
        }
    }
}

void TableCards::place_trick() {
    for (std::size_t played = 0; played < state_.trickcards.size(); ++played) {
        Card& card = (*this)[state_.trickcards[played]];
        card.set_scale(layout_.card_scale);
        // The two lists run in parallel: the thrower at an index played the card at that index.
        card.set_local_position(layout_.get_trick_target(state_.trickthrowers[played], user_hand_size()));
    }
}

void TableCards::sort_fan(LocalSeat seat) {
    Cards& hand = state_.hands[seat];
    // Online every client must hold the same order. Offline the order is part of how a character plays.
    if (state_.online()) {
        hand = Common::customSort(hand, false, state_.trump);
    }
    for (int index = 0; const CardValue value : hand) {
        Card& card = (*this)[value];
        card.reparent(get_Zone(seat));
        card.SetFaceDown();
        card.set_scale(fan_scale);
        card.set_local_position(fan_target(index++));
    }
}

// Lookups use card.id as the index into objects_, so deck() must yield the cards in id order. The
// old objects are deleted at once, and references to them end here.
void TableCards::make_card_objects() {
    qDeleteAll(std::exchange(objects_, {}));
    for (const CardValue value : deck(state_.rules.double_deck)) {
        objects_.push_back(new Card(value, looks_, DeckArea));
    }
}

void TableCards::stack_deck(double first_offset, double offset_step) {
    // The count differs before the first deal and after a switch between single and double deck;
    // otherwise the objects are reused.
    if (std::ssize(objects_) != deck_size(state_.rules.double_deck)) {
        make_card_objects();
    }
    for (double offset = first_offset; const CardValue value : state_.Deck) {
        Card& card = (*this)[value];
        card.reparent(DeckArea);
        // The reused card may still be disabled, face up or highlighted from the hand before.
        card.Enable();
        card.SetFaceDown();
        card.unHighlight();
        card.set_local_position({-offset, offset});
        card.set_scale(layout_.card_scale);
        card.show();
        offset += offset_step;
    }
}

void TableCards::place_deck(LocalSeat dealer) {
    // Remembered so that size_areas can place the deck again, until return_deck_area clears it.
    dealer_ = dealer;
    DeckArea.reparent_in_place(*static_cast<SceneObject*>(get_Zone(dealer).parentItem()));
    DeckArea.set_local_position(deck_position(aspect(), dealer, state_.rules.double_deck));
}

void TableCards::return_deck_area() {
    dealer_.reset();
    DeckArea.reparent(CardsLayer);
    DeckArea.set_scale(1);
    DeckArea.set_local_position({0, 0});
}

void TableCards::seat_hands() {
    for (const LocalSeat seat : all_seats) {
        for (const CardValue value : state_.hands[seat]) {
            // Cards already under their seat are left alone. No target is set here; laying out is
            // the work of sort_hands.
            if (Card& card = (*this)[value]; card.parentItem() != &get_Zone(seat)) {
                card.reparent_in_place(get_Zone(seat));
            }
        }
    }
}

void TableCards::hide(const Cards& cards) {
    for (const CardValue card : cards) {
        (*this)[card].hide();
    }
}

void TableCards::show_only_hands() {
    const Cards held = state_.held_cards();
    for (Card* card : objects_) {
        card->set_shown(contains(held, card->value()));
    }
}

void TableCards::disable_illegal_cards() {
    const Cards legal = state_.legal_cards(LocalSeat::user);
    for (const CardValue card : state_.hands[LocalSeat::user]) {
        if (contains(legal, card)) {
            (*this)[card].Enable();
        } else {
            (*this)[card].Disable();
        }
    }
}

void TableCards::reenable_cards() {
    for (const CardValue card : state_.hands[LocalSeat::user]) {
        (*this)[card].Enable();
    }
}

QPointF TableCards::get_player_deal_target(LocalSeat seat) const {
    // The hand's size is the zero-based index of the next place: with 12 cards held, the new one
    // goes to index 12. The target must therefore be taken before the card joins the hand.
    const int held = static_cast<int>(state_.hands[seat].size());
    return seat == LocalSeat::user ? layout_.hand_target(held, state_.rules.double_deck ? 3 : 2)
                                   : fan_target(held);
}

QPointF TableCards::get_player_sort_target(int index) const {
    // Goes by the number of cards laid out, not by the deck, so a single-deck hand that has grown
    // beyond its usual size also gets 3.
    return layout_.hand_target(index, laid_out_hand_size() > hand_size(false) ? 3 : 2);
}

double TableCards::player_card_scale() const {
    // Scales multiply down the item tree, so the parent's is divided out: under a parent at 1.25,
    // a layout scale of 1 becomes 0.8 and shows as 1.
    return layout_.card_scale / get_Zone(LocalSeat::user).parentItem()->scale();
}

void TableCards::deal_to(LocalSeat seat, CardValue card) {
    const bool to_player = seat == LocalSeat::user;
    // The user's cards keep the deck's scale, while the others change to the fan's on the way.
    start(Deal_Card(card, {.area = &get_Zone(seat),
                           .target = get_player_deal_target(seat),
                           .scale = to_player ? std::nullopt : std::optional(fan_scale),
                           .ends_face_up = to_player}));
}

void TableCards::move_to_hand(LocalSeat seat, CardValue card) {
    // The fourth value is scales_on_the_way: cards for the partner change size in flight, those
    // for an opponent on arrival.
    start(Move_Card(card,
                    {&get_Zone(seat), get_player_deal_target(seat), fan_scale, seat == LocalSeat::partner}));
}

void TableCards::move_to_pass_area(int seq, CardValue card) {
    // No target is given because aimed works it out from pass_seq.
    start(Move_Card(card, aimed({.area = &PlayerPassArea, .ends_face_up = true, .pass_seq = seq})));
}

void TableCards::move_to_trick(LocalSeat from, CardValue card) {
    start(Move_Card(card, {&TrickArea, layout_.get_trick_target(from, user_hand_size()), layout_.card_scale,
                           true, true}));
}

void TableCards::move_to_winner(LocalSeat seat, CardValue card) {
    if (seat == LocalSeat::user) {
        start(Move_Card(card, {&get_Zone(seat), user_takes_to, player_card_scale(), true, true}));
    } else {
        start(Move_Card(card, {&get_Zone(seat), {0, 0}, fan_scale, seat == LocalSeat::partner}));
    }
}

Routine TableCards::wait_for_motions(Seconds step) const {
    return wait_while([this] { return state_.cards_moving > 0; }, step);
}

Routine TableCards::Deal_Card(CardValue card, Flight flight) {
    // Eleven moves of one delay and the closing wait make 12 delays; Move_Card takes 5 * 2 + 1 =
    // 11.
    return fly((*this)[card], flight, deal_moves, state_.delay);
}

Routine TableCards::Move_Card(CardValue card, Flight flight) {
    return fly((*this)[card], flight, card_moves, 2 * state_.delay);
}

TableCards::Flight TableCards::aimed(Flight flight) const {
    if (flight.pass_seq > 0) {
        flight.target = layout_.get_player_pass_target(flight.pass_seq);
        flight.scale = player_card_scale();
    }
    return flight;
}

// The flight is taken by value because the coroutine outlives the caller's temporary. The card is
// a reference, so its object must last until the motion ends.
Routine TableCards::fly(Card& card, Flight flight, int moves, Seconds move_time) {
    // Must come before the start position is read, so that start and target are in the same area's
    // coordinates.
    card.reparent_in_place(*flight.area);
    ++state_.cards_moving;
    const QPointF from = card.local_position();
    const double size = card.scale();
    card.prepare_landing(flight.ends_face_up, flight.scale.value_or(size));
    for (int move = 1; move <= moves; ++move) {
        // Aimed anew at each move, so a passed card follows a layout that changes during the
        // flight.
        flight = aimed(flight);
        // Dividing by moves + 1 leaves the last stretch to the landing: five moves reach 1/6 to
        // 5/6 of the way, while the scale is already complete at the fifth.
        card.set_local_position(from + (flight.target - from) * move / (moves + 1));
        if (flight.scales_on_the_way) {
            card.set_scale(size + (flight.scale.value_or(size) - size) * move / moves);
        }
        co_await wait(move_time);
    }
    // The layout may have changed during the last wait.
    flight = aimed(flight);
    card.set_scale(flight.scale.value_or(size));
    card.set_local_position(flight.target);
    if (flight.ends_face_up) {
        card.SetFaceUp();
    }
    // The card still counts as moving for one delay after it lands, so whoever waits for the
    // motions resumes after that pause.
    co_await wait(state_.delay);
    --state_.cards_moving;
}

} // namespace meldhaven
