/*
 * Polls the service for table events and plays them into the game. Check_In sends the number of
 * the last event taken, gives a good reply to handle_response, and waits for the polling interval
 * before it asks again. handle_response turns the text into a TableEvent, waits until the table
 * can take a move, and then hands each part to its own apply overload. Because Check_In awaits
 * that work, the next request leaves only once the current event was taken or dropped, and
 * last_mid is the cursor between the two.
 */
#include "online/wire/event_poll.h"

#include "foundation/card_list.h"
#include "online/online_game.h"

namespace meldhaven::online {
namespace {

constexpr Seconds hold_step = 0.25s;
/// Short, since the next card often arrives while the last one is still in the air.
constexpr Seconds turn_step = 0.05s;

} // namespace

Routine EventPoll::Check_In() {
    while (!state_.game_over) {
        co_await wait_out_hold();
        const Payload payload = game_.requests.briefly_from_user().add("m", state_.last_mid);
        const Reply reply = co_await game_.requests.send_once(request::check_in, payload);
        // A hold may have begun while the request was under way, so it is waited out again before
        // the reply is used.
        co_await wait_out_hold();
        if (reply.failed) {
            note(u"Check_In Timeout \n"_s);
        } else if (reply.data("e") == u"0") {
            co_await handle_response(reply.text);
        }
        co_await wait(state_.polling_interval);
    }
}

Routine EventPoll::wait_out_hold() const {
    return wait_while([this] { return state_.poll_held(); }, hold_step);
}

Routine EventPoll::handle_response(QString reply) {
    // With last_mid at 12, a reply numbered 12 is a repeat and is dropped, while 13 goes on.
    if (Common::get_xml_int(reply, "mid") <= state_.last_mid || state_.game_over) {
        co_return;
    }
    const TableEvent event = read_table_event(reply, state_.my_position);
    // An empty optional compares less than any number, so events without a card pass. The check
    // must precede has_move, which uses the id as an index into the deck.
    if (event.card >= std::ssize(state_.deck_in_use())) {
        game_.watchdog.give_up(u"Invalid Card...%1"_s.arg(*event.card));
        co_return;
    }
    // has_move is asked again on each round because its answer for a card depends on the trump,
    // the trick and the played cards, which can change during the wait. Chat and replacements
    // alone do not wait.
    while (has_move(event) && (!state_.move_awaited || state_.poll_held())) {
        co_await wait(turn_step);
        if (state_.game_over) {
            co_return;
        }
    }

    game_.watchdog.saw_event();
    // Advanced only after the wait, so last_mid does not cover a move that the table cannot take
    // yet.
    state_.last_mid = event.mid;
    if (has_move(event)) {
        apply_moves(event);
    }
    if (event.chat) {
        start(game_.chat.display_chat(event.chat->pos, event.chat->text));
    }
    if (event.replace) {
        apply(*event.replace);
    }
}

bool EventPoll::has_move(const TableEvent& event) const {
    return event.bid || event.pass || event.trump || event.pass_cards ||
           (event.card && is_new_card(*event.card));
}

bool EventPoll::is_new_card(int id) const {
    return state_.trump && state_.trickcards.size() < seat_count &&
           !contains(state_.played_cards, state_.deck_in_use()[id]);
}

void EventPoll::apply_moves(const TableEvent& event) {
    game_.robots.move_arrived();
    if (event.bid) {
        apply(*event.bid);
    }
    if (event.pass) {
        apply(*event.pass);
    }
    if (event.trump) {
        apply(*event.trump);
    }
    if (event.pass_cards) {
        apply(*event.pass_cards);
    }
    // Tested again, since another part of the event may be what made has_move true.
    if (event.card && is_new_card(*event.card)) {
        start(game_.tricks.ThrowTrick(state_.deck_in_use()[*event.card]));
    }
}

void EventPoll::apply(const TableEvent::Bid& bid) {
    game_.bidding.place_bid(bid.pos, bid.amount);
    // next_bid is given no seat, so the turn is set before it is called.
    state_.turn = bid.next_turn;
    game_.bidding.next_bid();
}

void EventPoll::apply(const TableEvent::Pass& pass) {
    game_.bidding.pass(pass.pos);
    state_.turn = pass.next_turn;
    if (pass.winning_bid) {
        state_.current_bid = *pass.winning_bid;
        start(game_.bidding.end_bidding(pass.next_turn));
    } else {
        game_.bidding.next_bid();
    }
}

void EventPoll::apply(const TableEvent::TrumpNamed& trump) {
    state_.turn = trump.next_turn;
    game_.bidding.Set_Trump(trump.suit);
}

void EventPoll::apply(const TableEvent::PassCards& pass) {
    state_.turn = pass.next_turn;
    const Cards cards = Common::Card_List_From_CSV(pass.cards, state_.deck_in_use());
    start(pass.to == LocalSeat::user
              ? game_.exchange.pass_cards_to_player(cards, pass.last_pass)
              : game_.exchange.pass_cards_to_opponent(cards, pass.from, pass.last_pass));
}

void EventPoll::apply(const TableEvent::Replace& replace) {
    state_.im_bot_master = replace.im_bot_master;
    game_.seating.replace_bot(replace.pos, replace.bot_id, replace.name);
    // Only the client that now runs the robots asks, and only after the seat has its new robot,
    // whose turn it may be.
    if (state_.im_bot_master) {
        game_.robots.ask_whose_turn();
    }
}

} // namespace meldhaven::online
