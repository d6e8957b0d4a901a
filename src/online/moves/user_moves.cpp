/*
 * Turns the user's buttons, card taps and expired time into moves. Opening a turn raises
 * turn_in_progress, offers the means to move and starts a count-down whose automatic move goes
 * through the same handler as a tap. The handler checks that the turn is still open, calls
 * close_turn(), changes the table and starts the request beside it. For bids, trump and cards the
 * reply lowers turn_in_progress, while a pass of cards lowers it at once. Bids go further: the
 * bidding moves on only with the reply.
 */
#include "online/moves/user_moves.h"

#include "foundation/card_list.h"
#include "online/online_game.h"
#include "rules/computer_exchange.h"
#include "rules/computer_trump.h"
#include "table/steps/exchange_steps.h"
#include "table/steps/trick_steps.h"

namespace meldhaven::online {

UserMoves::UserMoves(Scene& scene, OnlineGame& game) : TablePart(scene, game) {
    bind("Bid_Button", [this] { Bid_Button(); });
    bind("Player_Pass", [this] { Player_Pass(); });
    bind("Set_Trump", [this](const QString& suit) { name_trump(suit_from_name(suit).value()); });
    bind("pass_cards_click", [this] { pass_cards_click(); });
    bind("OnCardClick", [this](int id) { OnCardClick(view_.cards.value_of(id)); });
}

// Serves all four kinds of turn, so it resets the guard of each: Bid_Responded for bids, the trump
// widget's visibility for trump, canSelect for passes and canDiscard for cards.
void UserMoves::close_turn() {
    game_.clock.stop_count_down();
    Bid_Responded = true;
    state_.canSelect = state_.canDiscard = false;
    view_.bid_panel.BidWidget.hide();
    view_.hide_trump_widget();
    view_.PassCardsButton.hide();
}

// Bidding

void UserMoves::show_bid_widget() {
    state_.turn_in_progress = true;
    Bid_Responded = false;
    view_.show_bid_widget();
    Count_Down_Bid();
}

void UserMoves::Count_Down_Bid() {
    // Time running out on a bid counts as a pass, not as the amount shown on the panel.
    game_.clock.start_count_down(Decision::bid, [this] { Player_Pass(); });
}

void UserMoves::Bid_Button() {
    // True from the start and after each answer, so a press outside an open bid turn does nothing.
    if (Bid_Responded) {
        return;
    }
    close_turn();
    view_.hide_bid_widget();
    click();
    start(Send_Bid(view_.bid_panel.bid(), ++state_.send_bid_seq));
    game_.bidding.place_bid(LocalSeat::user, view_.bid_panel.bid());
}

void UserMoves::Player_Pass() {
    if (Bid_Responded) {
        return;
    }
    close_turn();
    view_.hide_bid_widget();
    click();
    start(Send_Pass(++state_.send_bid_seq));
    game_.bidding.pass(LocalSeat::user);
}

/// No turn is open until the reply has come, so a later seat's move cannot overtake it.
Routine UserMoves::Send_Bid(std::optional<int> bid, int sequence) {
    const Errand errand{.payload = [this, bid, sequence] {
        note(bid ? u"Send_Bid(%1) called...\n"_s.arg(*bid) : u"Send_Pass() called...\n"_s);
        Payload payload = game_.requests.from_user();
        return (bid ? payload.add("bid", *bid) : payload).add("s", sequence);
    }};
    // An empty bid stands for a pass and selects the other request. The sequence number goes along
    // in either case.
    const RequestRule& rule = bid ? request::bid : request::pass;
    const std::optional<Reply> reply = co_await game_.requests.send(rule, errand);
    // Without a reply turn_in_progress stays up and the bidding is not moved on from here.
    if (!reply) {
        co_return;
    }
    if (reply->error() != 0) {
        // Only an event can move the table on now.
        state_.open_turn();
        co_return;
    }
    state_.turn_in_progress = false;
    // The turn has to be stored first, as both ways on from here work from it.
    state_.turn = seat_in(reply->text, "next_turn");
    // Only a pass can end the bidding; after an accepted bid there is a next bidder to ask.
    if (!bid && ends_bidding(reply->text)) {
        start(game_.bidding.end_bidding(state_.turn));
    } else {
        game_.bidding.next_bid();
    }
}

// Trump

void UserMoves::show_trump_widget() {
    state_.turn_in_progress = true;
    view_.show_trump_widget();
    Count_Down_Trump();
}

void UserMoves::Count_Down_Trump() {
    // The suit is chosen when the time is up, from the hand as it is then.
    game_.clock.start_count_down(Decision::trump, [this] { name_trump(choose_trump(hand())); });
}

void UserMoves::name_trump(Suit suit) {
    // The widget is the guard here: close_turn() hides it, so a second choice finds it gone.
    if (!view_.TrumpWidget.shown()) {
        return;
    }
    close_turn();
    click();
    // Set_Trump() comes first because Send_Trump() notes the turn number as it stands afterwards.
    game_.bidding.Set_Trump(suit);
    start(Send_Trump(suit));
}

Routine UserMoves::Send_Trump(Suit suit) {
    // If the table has moved on to another turn by the time the reply comes, its next_turn is old
    // news and must not overwrite the current one.
    const int partners_turn = state_.turn_number;
    const Errand errand = carrying(game_.requests.from_user().add("trump", suit_name(suit)));
    const std::optional<Reply> reply = co_await game_.requests.send(request::trump, errand);
    if (!reply) {
        co_return;
    }
    state_.turn_in_progress = false;
    if (reply->error() == 0 && state_.is_open(partners_turn)) {
        state_.turn = seat_in(reply->text, "next_turn");
    }
}

// Passing cards

void UserMoves::player_pass() {
    state_.turn_in_progress = true;
    open_selection(view_);
    Count_Down_Pass();
}

void UserMoves::Count_Down_Pass() {
    game_.clock.start_count_down(Decision::pass, [this] {
        // A complete selection stands as the user left it. An incomplete one, say three cards of
        // four, is dropped and the computer chooses all four.
        if (state_.selected_cards.size() != cards_per_pass) {
            clear_selection(view_);
            // Before the first pass the hand is as dealt.
            if (std::ssize(hand()) == hand_size(state_.rules.double_deck)) {
                autoplay_choose_cards_to_pass();
            } else {
                autoplay_choose_cards_to_pass_back();
            }
        }
        // Goes through the button's handler, so canSelect is checked and the turn closed just as
        // for a tap.
        pass_cards_click();
    });
}

void UserMoves::autoplay_choose_cards_to_pass() {
    state_.selected_cards = first_pass_cards(state_, LocalSeat::user);
}

void UserMoves::autoplay_choose_cards_to_pass_back() {
    state_.selected_cards = pass_back_cards(state_, LocalSeat::user);
}

void UserMoves::pass_cards_click() {
    if (!state_.canSelect) {
        return;
    }
    close_turn();
    state_.turn_in_progress = false;
    click();
    // The bid winner gives cards back after receiving some, so the user's pass is the last one
    // exactly when the user won the bid.
    const bool last_pass = state_.bidder() == LocalSeat::user;
    start(Send_Pass_Cards(state_.selected_cards));
    // After either pass the turn is the bid winner's: to give cards back after the first, and to
    // go on after the second.
    state_.turn = state_.bidder();
    start(game_.exchange.pass_cards_to_opponent(state_.selected_cards, LocalSeat::user, last_pass));
}

// Takes its own copy of the cards, because the routine outlives the click and selected_cards may
// change meanwhile.
Routine UserMoves::Send_Pass_Cards(Cards cards) {
    Errand errand = carrying(game_.requests.from_user().add("cards", Common::Card_List_CSV(cards)));
    errand.failure_note = u"Send_Pass_Cards Error\n"_s;
    if (co_await game_.requests.send(request::pass_cards, errand)) {
        state_.cards_passed = true;
        note(u"Cards Passed\n"_s);
    }
}

// Playing a card

void UserMoves::player_trick() {
    // One card per trick: the flag is set when the card is thrown and cleared by next_trick().
    if (state_.i_went) {
        return;
    }
    state_.canDiscard = state_.turn_in_progress = true;
    // Lowered before the card is thrown, so that end_trick() waits until Send_Trick() has its
    // reply.
    state_.trick_sent = false;
    // The last card leaves nothing to choose, so it goes at once, with no prompt or count-down.
    if (hand().size() == 1) {
        player_throw_trick(hand().front());
        return;
    }
    prompt_for_card(view_);
    Count_Down_Trick();
}

void UserMoves::Count_Down_Trick() {
    game_.clock.start_count_down(Decision::card,
                                 [this] { OnCardClick(card_to_play(state_, LocalSeat::user)); });
}

void UserMoves::OnCardClick(CardValue card) {
    // The same tap serves two phases: during a pass it picks or drops a card, otherwise it plays
    // one if the card is playable. The automatic card comes this way too and must meet the same
    // test.
    if (state_.canSelect) {
        selectDeselect(view_, card);
    } else if (is_playable(view_, card)) {
        note(u"OnCardClick %1 \n"_s.arg(view_.cards[card].name()));
        player_throw_trick(card);
    }
}

void UserMoves::player_throw_trick(CardValue card) {
    close_turn();
    state_.i_went = true;
    // The request, the trick and the tidying run side by side, so the card lands without waiting
    // for the service.
    start(Send_Trick(card));
    start(game_.tricks.ThrowTrick(card));
    start(tidy_hand_after_play(view_));
}

Routine UserMoves::Send_Trick(CardValue card) {
    Errand errand = carrying(game_.requests.from_user().add("card", card.id));
    // The card is on the user's table already, but its request is held until the barrier releases
    // it.
    errand.prepare = [this, card] { return wait_for_release(card); };
    errand.failure_note = u"Send_Trick Timeout Retry\n"_s;
    if (co_await game_.requests.send(request::trick, errand)) {
        state_.turn_in_progress = false;
        state_.trick_sent = true;
        note(u"Sent Send_Trick %1 \n"_s.arg(card.id));
    }
}

Routine UserMoves::wait_for_release(CardValue card) const {
    note(u"Calling Send_Trick %1 release_first_trick: %2 \n"_s.arg(QString::number(card.id),
                                                                   flag_text(state_.release_first_trick)));
    return game_.barriers.wait_for_release();
}

} // namespace meldhaven::online
