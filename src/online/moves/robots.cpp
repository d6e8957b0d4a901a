/*
 * Chooses the robots' bids, trump, passes and cards and sends each as a request under the robot's
 * own user id. The public methods decide at once and give the sending routine to make_move(),
 * which keeps one move under way. While a move is being sent turn_in_progress is up, and the
 * routine lowers it at its end, or move_arrived() does so when the event comes first. If a turn
 * may have been left unplayed, Get_Bot_Turn() asks the service whose it is, and
 * handle_get_bot_turn() leads back into the same methods.
 */
#include "online/moves/robots.h"

#include "foundation/card_list.h"
#include "online/online_game.h"
#include "rules/computer_exchange.h"
#include "rules/computer_play.h"
#include "rules/computer_trump.h"

namespace meldhaven::online {

// The choice looks at the partner's hand as well as the giver's own, so both must be up to date in
// the state.
Cards first_pass_cards(const OnlineState& state, LocalSeat giver) {
    return computer_choose_cards_to_pass(state.hands[giver], state.hands[partner_of(giver)],
                                         online_pass_skill, state.trump);
}

Cards pass_back_cards(const OnlineState& state, LocalSeat winner) {
    return computer_choose_cards_to_pass_back(state.hands[winner], state.trump);
}

Cards cards_to_pass(const OnlineState& state, LocalSeat giver) {
    return giver == state.bidder() ? pass_back_cards(state, giver) : first_pass_cards(state, giver);
}

CardValue card_to_play(const OnlineState& state, LocalSeat seat) {
    return computer_choose_trick(seat, state.hands, state.trickcards, state.trump,
                                 state.rules.must_throw_higher);
}

void Robots::bid(LocalSeat seat) {
    // The counter is shared with the user's bids and passes. It goes up before the choice, so a
    // pass uses up a number just as a bid does.
    const int sequence = ++state_.send_bid_seq;
    if (const auto amount = computer_bid(seat, state_, state_.bid_limits[seat], state_.rules)) {
        make_move(Send_Bot_Bid(seat, *amount, sequence));
    } else {
        make_move(Send_Bot_Pass(seat, sequence));
    }
}

void Robots::name_trump(LocalSeat seat) {
    make_move(Send_Bot_Trump(seat, choose_trump(state_.hands[seat])));
}

void Robots::bot_choose_cards_to_pass(LocalSeat seat) {
    make_move(Send_Bot_Pass_Cards(seat, first_pass_cards(state_, seat)));
}

void Robots::bot_choose_cards_to_pass_back(LocalSeat seat) {
    make_move(Send_Bot_Pass_Cards(seat, pass_back_cards(state_, seat)));
}

void Robots::play_card(LocalSeat seat) {
    make_move(Send_Bot_Trick(seat, card_to_play(state_, seat)));
}

void Robots::make_move(Routine move) {
    move_.stop();
    move_ = start(std::move(move));
}

// A stopped routine does not reach its own closing lines, so the flags they would set are set
// here. Raising trick_sent also frees end_trick() from its wait. With no robot's move running
// nothing is touched, which leaves the flags of a user's turn alone.
void Robots::move_arrived() {
    if (move_.running()) {
        move_.stop();
        state_.turn_in_progress = false;
        state_.trick_sent = true;
    }
}

Payload Robots::from(LocalSeat seat) const {
    return game_.requests.from(state_.user_ids[seat]);
}

Task<std::optional<Reply>> Robots::send_move(const RequestRule& rule, Payload payload, Seconds pause) {
    Errand errand = carrying(payload);
    errand.prepare = [this, pause] { return think(pause); };
    return game_.requests.send(rule, errand);
}

Routine Robots::think(Seconds pause) {
    // Raised again for each attempt, which keeps Get_Bot_Turn() from asking while a robot is about
    // to move.
    state_.turn_in_progress = true;
    co_await wait(pause);
}

Routine Robots::send_or_ask(const RequestRule& rule, Payload payload) {
    const std::optional<Reply> reply = co_await send_move(rule, payload, 0.5s);
    // Only this refusal leads to a new question. Any other error, or no reply, just ends the move.
    if (reply && reply->error() == refused_code) {
        co_await wait(0.5s);
        ask_whose_turn();
    }
    // Lowered last: the question started above waits for this flag before it goes out.
    state_.turn_in_progress = false;
}

Routine Robots::Send_Bot_Bid(LocalSeat seat, int bid, int sequence) {
    return send_or_ask(request::bot_bid, from(seat).add("bid", bid).add("s", sequence));
}

Routine Robots::Send_Bot_Pass_Cards(LocalSeat seat, const Cards& cards) {
    return send_or_ask(request::pass_cards, from(seat).add("cards", Common::Card_List_CSV(cards)));
}

Routine Robots::Send_Bot_Pass(LocalSeat seat, int sequence) {
    const Payload payload = from(seat).add("s", sequence);
    co_await send_move(request::pass, payload, 1s);
    state_.turn_in_progress = false;
}

Routine Robots::Send_Bot_Trump(LocalSeat seat, Suit suit) {
    const Payload payload = from(seat).add("trump", suit_name(suit));
    // The next turn is taken from the reply only if the service accepted the trump; otherwise the
    // turn stays where it is.
    const std::optional<Reply> reply = co_await send_move(request::trump, payload, 0.75s);
    state_.turn_in_progress = false;
    if (reply && reply->error() == 0) {
        state_.turn = seat_in(reply->text, "next_turn");
    }
}

Routine Robots::Send_Bot_Trick(LocalSeat seat, CardValue card) {
    // Raised before the wait below, because think() raises it only once the sending begins.
    state_.turn_in_progress = true;
    // This seat follows the user, whose card is on the table before the service has it.
    while (seat == LocalSeat::opponent1 && !state_.trickcards.empty() && !state_.trick_sent) {
        co_await wait(0.25s);
    }
    Errand errand = carrying(from(seat).add("card", card.id));
    errand.prepare = [this] { return get_ready_to_play(); };
    if (co_await game_.requests.send(request::bot_trick, errand)) {
        state_.trick_sent = true;
    }
    state_.turn_in_progress = false;
}

Routine Robots::get_ready_to_play() {
    // Cleared only here, after Send_Bot_Trick() has finished waiting on the same flag for the
    // user's card. From now on it stands for this robot's card.
    state_.trick_sent = false;
    co_await think(0.5s);
    co_await game_.barriers.wait_for_release();
}

// The question has a handle of its own, apart from move_, so the answer can start a new move
// without make_move() stopping the routine that is handling the answer.
void Robots::ask_whose_turn() {
    query_.stop();
    query_ = start(Get_Bot_Turn());
}

/// Every turn that opens later is played as it opens, so the answer matters only for the one that is open
/// now.
Routine Robots::Get_Bot_Turn() {
    // Remembered so that an answer arriving after the turn has closed or another has opened can be
    // told apart and dropped.
    const int turn_number = state_.turn_number;
    const auto robot_still_waits = [&] {
        return state_.is_open(turn_number) && state_.is_robot(state_.turn);
    };
    // The first question is wanted whatever the turn looks like. Once it has been put together, it
    // stays wanted only while the same turn is open and belongs to a robot.
    bool has_asked = false;
    const Errand errand{
        .payload =
            [&] {
                has_asked = true;
                return game_.requests.from_user();
            },
        .prepare = [this] { return wait_while([this] { return state_.turn_in_progress; }, 0.25s); },
        .wanted = [&] { return !has_asked || robot_still_waits(); }};

    std::optional<Reply> reply;
    // A reply that arrives while a move is being sent may already be out of date, so it is thrown
    // away and the question is asked again.
    do {
        reply = co_await game_.requests.send(request::bot_turn, errand);
    } while (reply && state_.turn_in_progress);
    if (reply && state_.is_open(turn_number)) {
        handle_get_bot_turn(*reply);
    }
}

void Robots::handle_get_bot_turn(const Reply& reply) {
    // Stores the seat named in the section and reports whether there was one. An absent section
    // leaves the turn unchanged.
    const auto names_turn = [&](const char* tag) {
        const QString section = reply.data(tag);
        if (!section.isEmpty()) {
            state_.turn = seat_in(section, "turn");
        }
        return !section.isEmpty();
    };
    // A reference, so each check below sees the turn that names_turn() has just stored. A copy
    // would still hold the old seat.
    const LocalSeat& seat = state_.turn;

    if (names_turn("bid_turn")) {
        game_.bidding.next_bid();
    }
    if (names_turn("trick_turn")) {
        view_.highlight_player_turn();
        if (seat != LocalSeat::user) {
            game_.tricks.await_card_of(seat);
        }
    }
    if (names_turn("trump_turn")) {
        // Whoever is to name trump has won the bid. The pass below depends on this to tell the two
        // kinds of pass apart.
        state_.high_bidder = seat;
        if (state_.is_robot(seat)) {
            name_trump(seat);
        }
    }
    if (names_turn("pass_turn") && state_.is_robot(seat)) {
        if (state_.high_bidder == seat) {
            bot_choose_cards_to_pass_back(seat);
        } else {
            bot_choose_cards_to_pass(seat);
        }
    }
}

} // namespace meldhaven::online
