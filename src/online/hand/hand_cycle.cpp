/*
 * Starts a hand by fetching and dealing it, and ends it by scoring it and choosing what follows.
 * next_hand clears the old hand and starts Get_Game, which asks until update_game accepts a deck
 * and then deals. Dealing leads to the bidding barrier. end_hand leads to the barrier for the next
 * hand or to the end of the game.
 */
#include "online/hand/hand_cycle.h"

#include "foundation/card_list.h"
#include "foundation/points.h"
#include "online/online_game.h"
#include "rules/rules_wire.h"
#include "table/steps/deal_steps.h"
#include "table/steps/result_steps.h"

namespace meldhaven::online {
namespace {

constexpr Seconds dealing_step = 8.5ms;
constexpr double deck_stagger = 0.05;
constexpr QPointF result_position{0, -35};
constexpr QPointF sub_result_position{0, -90};

} // namespace

void HandCycle::Reset() {
    state_.state = Phase::dealing;
    state_.game_log.clear();
    state_.played_cards.clear();
    state_.error_count = 0;
    state_.turn_id = -1;
    // Other routines wait for these flags or test them. A melds_sent left over from the last hand
    // would let the user's melds be shown before the reply, and a leftover hand_ended would make
    // end_hand return without scoring.
    state_.wait_running = state_.players_ready_bid = state_.players_ready_trick = false;
    state_.updating_parity = state_.check_ready_running = state_.taking_trick = false;
    state_.release_first_trick = true;
    state_.TBH = state_.melds_sent = state_.cards_passed = state_.hand_ended = false;
    game_.chat.hide_texts();
    view_.Reset();
}

void HandCycle::next_hand() {
    Reset();
    clear_hand_points(view_);
    start(Get_Game());
}

Routine HandCycle::Get_Game() {
    state_.syncing = true;
    const Errand errand = carrying(Payload().add("game_id", state_.game_id));
    while (true) {
        const std::optional<Reply> reply = co_await game_.requests.send(request::game, errand);
        if (!reply) {
            co_return;
        }
        if (update_game(*reply)) {
            state_.syncing = false;
            co_return co_await deal_cards(seat_in(reply->text, "dealer"));
        }
        // A refused deck is asked for again with the same errand until count_failure says no. By
        // then update_game has already taken over the rules and scores of the refused reply.
        if (!game_.requests.count_failure(request::game)) {
            co_return game_.watchdog.give_up(u"Invalid Deck Count...%1"_s.arg(state_.Deck.size()),
                                             lost_connection);
        }
    }
}

bool HandCycle::update_game(const Reply& reply) {
    state_.rules = rules_from_fields([&](const char* tag, int, int) { return read_points(reply.text, tag); });
    // This resets only the auction part of the state. It needs the new rules, so it follows them.
    static_cast<AuctionState&>(state_) = open_auction(state_.rules);
    update_score(read_points(reply.text, "team1_score"), read_points(reply.text, "team2_score"));

    // Read against the larger deck, so that one of the wrong size is counted and not just unreadable.
    const QString ids = reply.data("deck");
    state_.Deck = Common::removeDuplicates(Common::Card_List_From_CSV(ids, deck(true)));
    const Cards& cards = state_.deck_in_use();
    // Duplicates are gone by now, so the right count together with the right highest id means that
    // the deck is complete. The size is compared first, which keeps max from being called on an
    // empty deck.
    if (state_.Deck.size() != cards.size() ||
        std::ranges::max(state_.Deck, {}, &CardValue::id).id != cards.back().id) {
        return false;
    }
    for (CardValue& card : state_.Deck) {
        // The ids are positions in the deck in use. The order of the fetched deck stays, while
        // each card is replaced by its counterpart from that deck.
        card = cards[card.id];
    }
    return true;
}

void HandCycle::update_score(int team1_score, int team2_score) {
    // The service counts by its own team numbers, and team1() tells which local team is the first.
    state_.scores[state_.team1()] = team1_score;
    state_.scores[other_team(state_.team1())] = team2_score;
    view_.scoreboard.show_scores();
}

Routine HandCycle::deal_cards(LocalSeat dealer) {
    log(u"DEAL TURN %1"_s.arg(seat_number(dealer)));
    view_.cards.place_deck(dealer);
    view_.size_objects();
    view_.cards.stack_deck(0, deck_stagger);
    // The short step holds only for the dealing; card_step is put back right afterwards.
    state_.delay = dealing_step;
    co_await game_.seating.wait_for_avatars();

    announce_deal(view_, dealer);
    log_deal(view_, dealer);
    co_await wait(0.5s);
    co_await deal_packets(view_, dealer);

    state_.delay = card_step;
    co_await wait(0.09s);
    view_.size_objects();
    co_await wait(12 * state_.delay);
    game_.parity.check_parity();
    co_await wait(12 * state_.delay);
    // The limits are worked out from the hands, so this has to wait until all the cards are dealt.
    state_.bid_limits = set_computer_bids(state_.hands, state_.rules);
    game_.barriers.Wait_For_Bid();
}

void HandCycle::place_result() {
    view_.directions.userDirections.set_local_position(result_position);
    view_.directions.SubDirections.set_local_position(sub_result_position);
}

Routine HandCycle::end_hand() {
    state_.taking_trick = false;
    place_result();
    // The flag is set and tested in one step, so a second call moves the directions but does not
    // score the hand again.
    if (std::exchange(state_.hand_ended, true)) {
        log(u"-------------------------------------HAND ALREADY ENDED--------------------------------------------------"_s);
        co_return;
    }
    score_and_announce_hand(view_);
    // The scores are read after the hand has been scored, because they decide whether the game is
    // over.
    const bool ends_game = Game_Over(state_.scores, state_.placed_bid, state_.rules);
    game_.chat.show_chat_suggestions(ends_game);
    co_await pause_after_hand(view_);

    // The game may have failed during the pause, and then neither way on is taken.
    if (state_.failed) {
        co_return;
    }
    if (ends_game) {
        game_.end.end_game();
    } else {
        game_.barriers.Wait_For_Next_Hand();
    }
}

} // namespace meldhaven::online
