/*
 * Drives a game over the service's endpoints while keeping its own hands, turn, trick and scores,
 * from which it predicts each answer. Requests leave through send, and moves go through move,
 * which empties the event queues first and then expects exactly one event per onlooker. The turn
 * is the thread between the steps: fetch_hand sets it from the dealer, and the auction, the trump,
 * the card exchange and the tricks each hand it on, so they work only in that order. The barriers
 * between them report for the people alone, as robots need no reports. Bid, barrier and check
 * numbers run on through the whole game and are not reset with a new hand.
 */
#include "service/scripted_game.h"

#include "foundation/card_list.h"
#include "rules/deal.h"
#include "rules/scoring.h"

namespace meldhaven::service {

// There must be at least one person, the host. With two people, the second joins by game code and
// robots are added at positions 3 and 4. People beyond the fourth are ignored.
ScriptedGame::ScriptedGame(Harness& harness, const std::vector<Account>& people, const Tags& rule_choice)
    : harness_(harness) {
    const Answer created = harness.new_game(people[0].id, rule_choice);
    id = created.number("game_id");
    for (std::size_t index = 1; index < seat_count; ++index) {
        if (index < people.size())
            harness.join(created.text("game_code"), people[index].id);
        else
            harness.ask("send_add_bot", {{"game_id", id}, {"pos", int(index) + 1}});
    }
    EXPECT_EQ(harness.code("start_game", {{"game_id", id}}), 0);
    take_seats(people[0].id);
}

ScriptedGame::ScriptedGame(Harness& harness, int game_id, int any_person) : id(game_id), harness_(harness) {
    take_seats(any_person);
}

// Who sits where is read from the service's list and not assumed, so both constructors end up with
// the ids that later requests need.
void ScriptedGame::take_seats(int any_person) {
    const Answer room = harness_.check_in(id, any_person);
    EXPECT_EQ(room.number("s"), 1);
    for (const PlayerClass& player : read_player_list(room.text("ps"), PlayerList::seats))
        user_ids[local_seat(player.server_table_position).value()] = player.user_id;
}

// A seat belongs to a person while its id is above the robots' range. Several steps use
// people()[0] as the reporting client, so at least one person has to remain in the game.
std::vector<LocalSeat> ScriptedGame::people() const {
    std::vector<LocalSeat> seats;
    for (const LocalSeat seat : all_seats)
        if (user_ids[seat] > last_robot_id)
            seats.push_back(seat);
    return seats;
}

Answer ScriptedGame::send(const char* endpoint, LocalSeat seat, const Tags& more) {
    // The endpoints disagree on tag names: some take g and u, the others game_id and user_id.
    // send_parity is the one send_ request with the short form.
    const QByteArrayView name(endpoint);
    const bool is_short =
        name.startsWith("check_") || name == "m_check_in" || name == "second_pulse" || name == "send_parity";
    Tags tags{{is_short ? "g" : "game_id", id}};
    // These three requests carry no user id, so for them the seat argument makes no difference.
    if (name != "check_ready_bid" && name != "check_ready_hand" && name != "get_game")
        tags.emplace_back(is_short ? "u" : "user_id", user_ids[seat]);
    return harness_.ask(endpoint, tags + more);
}

std::vector<Answer> ScriptedGame::poll(LocalSeat seat) {
    std::vector<Answer> events;
    // Each request returns one event after the last number read. An answer whose number is no
    // higher means that nothing is left.
    while (true) {
        const Answer event = send("m_check_in", seat, {{"m", last_events_[seat]}});
        EXPECT_EQ(event.text("e"), u"0");
        if (event.number("mid") <= last_events_[seat])
            return events;
        last_events_[seat] = event.number("mid");
        heard[seat] << event.body;
        events.push_back(event);
    }
}

// Every call counts as a new check by that seat, beginning at 1. To repeat an old check, a test
// has to send the request itself with the old number.
Answer ScriptedGame::check_trick(LocalSeat seat, const QString& parity) {
    return send("check_ready_trick", seat, {{"p", parity}, {"s", ++check_numbers[seat]}});
}

// The pulse follows each second, so awake seats are never silent for longer than one. The list is
// fixed at the call: a seat that is replaced during the wait goes on pulsing with its old id.
void ScriptedGame::wait_with(const std::vector<LocalSeat>& awake, std::chrono::seconds time) {
    for (; time > 0s; --time) {
        harness_.wait(1s);
        for (const LocalSeat seat : awake)
            send("second_pulse", seat);
    }
}

void ScriptedGame::quit(LocalSeat seat, int robot_id) {
    // The notice must go out before the id is overwritten, since it needs the person's own id. The
    // caller has to know which robot comes next.
    EXPECT_EQ(harness_.code("send_i_quit", {{"user_id", user_ids[seat]}}), 0);
    user_ids[seat] = robot_id;
}

// Callers change the turn only after this returns, because it selects both the sender and the seat
// that must hear nothing. A refusal throws, as the local state would no longer match the
// service's.
Answer ScriptedGame::move(const char* endpoint, const Tags& tags, const char* event_tag) {
    for (const LocalSeat seat : people())
        poll(seat);
    const Answer reply = send(endpoint, turn, tags);
    if (reply.code() != 0)
        throw std::runtime_error(std::string(endpoint) + " was refused");
    // Stays empty when the mover is the only person, since then nobody else reads the event.
    // Callers test for that before they look into it.
    last_event_ = {};
    for (const LocalSeat seat : people()) {
        const std::vector<Answer> events = poll(seat);
        EXPECT_EQ(events.size(), seat == turn ? 0U : 1U) << endpoint;
        if (!events.empty()) {
            last_event_ = events[0].section(event_tag);
            EXPECT_EQ(last_event_.text("next_turn"), reply.text("next_turn"));
            EXPECT_FALSE(last_event_.body.isEmpty()) << endpoint;
        }
    }
    return reply;
}

void ScriptedGame::fetch_hand() {
    const Answer game = send("get_game", people()[0]);
    rules = {.double_deck = game.number("double_deck") == 1,
             .points_to_win = game.number("points_to_win"),
             .min_bid = game.number("min_bid"),
             .bid_increment = game.number("bid_increment"),
             .min_trick_points = game.number("min_trick_points"),
             .must_throw_higher = throw_higher_from_number(game.number("must_throw_higher")),
             .which_winner = which_winner_from_number(game.number("which_winner")),
             .trump_marriage = game.number("trump_marriage") == 1,
             .bidtowinOn = game.number("bidtowin") == 1};
    EXPECT_EQ(game.number("team1_score"), scores[Team::user]);
    EXPECT_EQ(game.number("team2_score"), scores[Team::opponents]);
    const Cards cards = Common::Card_List_From_CSV(game.text("deck"), deck(rules.double_deck));
    // The service may shuffle the deck but not lose or double a card. Dealing from this order then
    // gives the same hands as the service has.
    EXPECT_TRUE(std::ranges::is_permutation(cards, deck(rules.double_deck)));
    const LocalSeat dealer = local_seat(game.number("dealer")).value();
    hands = deal_hands(cards, dealer, rules.double_deck);
    turn = next_seat(dealer);
    auction = open_auction(rules);
}

void ScriptedGame::pass_bid_barrier() {
    for (const LocalSeat seat : people()) {
        // The seat asks before it has reported, so at least one of the four must still be missing.
        // In a later hand this also shows that old reports no longer count.
        EXPECT_LT(send("check_ready_bid", seat, {{"p", "dealt"}}).number("players_ready"), 4);
        send("send_parity", seat, {{"p", "dealt"}, {"b", seat == people()[0]}});
        send("send_deal_finish", seat);
        send("send_bid_ready", seat);
    }
    const Answer barrier = send("check_ready_bid", people()[0], {{"p", "dealt"}});
    // Four seats ready and four matching parities make 8.
    EXPECT_EQ(barrier.number("players_ready") + barrier.number("parity_matches"), 8);
    EXPECT_EQ(barrier.number("turn"), seat_number(turn));
}

void ScriptedGame::run_auction() {
    // hands_played counts finished hands, so it is 1 during the second. With a minimum of 20 that
    // hand is bid at 100.
    const int amount = hands_played == 1 ? rules.min_bid + 80 : rules.min_bid;
    auction.record_bid(turn, amount);
    Answer reply = move("send_bid", {{"bid", amount}, {"s", ++bid_number}}, "bid");
    for (int passes = 1; passes < seat_count; ++passes) {
        // Seats 1, 2 and 3 after the bidder pass, and one more step after the loop brings the turn
        // back to the bidder. Passes are not recorded in auction, as later steps read only the
        // bids and the high bidder.
        turn = next_seat(turn);
        EXPECT_EQ(reply.number("next_turn"), seat_number(turn));
        reply = move("send_pass", {{"s", ++bid_number}}, "pass");
        EXPECT_EQ(reply.number("passed"), passes);
    }
    turn = next_seat(turn);
}

void ScriptedGame::name_trump() {
    trump = std::ranges::max(all_suits, {}, [&](Suit suit) { return count_suit(hands[turn], suit); });
    move("send_trump", {{"trump", suit_name(trump)}}, "trump");
    // The partner is the first to pass cards.
    turn = partner_of(turn);
}

void ScriptedGame::exchange_cards() {
    // The partner passes first, then the bidder. With 12 cards each, the bidder holds 16 in
    // between and chooses from all of them, and both end with 12 again.
    for (const bool is_last : {false, true}) {
        // The partner gives its best cards and the bidder its worst, which often leads to a claim.
        Cards cards = Common::customSort(hands[turn], is_last, trump);
        cards.resize(4);
        move("send_pass_cards", {{"cards", Common::Card_List_CSV(cards)}}, "pass_cards");
        if (!last_event_.body.isEmpty()) {
            EXPECT_EQ(last_event_.text("cards"), Common::Card_List_CSV(cards));
            EXPECT_EQ(last_event_.number("from"), seat_number(turn));
            EXPECT_EQ(last_event_.number("to"), seat_number(partner_of(turn)));
            EXPECT_EQ(last_event_.number("last_pass"), int(is_last));
        }
        // Removing keeps the order of the rest, and received cards go to the end. A resync is
        // compared with the hands in exactly this order.
        for (const CardValue card : cards) {
            std::erase(hands[turn], card);
            hands[partner_of(turn)].push_back(card);
        }
        turn = *auction.high_bidder;
    }
    told_best_hand.reset();
    // Melds are counted only after both passes, on the final hands, and robots' melds are reported
    // too. If several seats in turn beat the best hand, the last one, which is the highest, is
    // kept.
    for (const LocalSeat seat : all_seats) {
        const PlayerMeldClass meld = MeldTallyClass::actual_melds(hands[seat], trump, rules.double_deck);
        melds[seat] = meld.points;
        const Tags report{{"meldcards", Common::Card_List_CSV(meld.meldcards)}, {"meldpoints", meld.points}};
        if (send("send_melds", seat, report).number("bh") == 1)
            told_best_hand = seat;
    }
}

void ScriptedGame::report_trick_ready() {
    // All people report the same number, one higher for each trick.
    ++barrier_number;
    for (const LocalSeat seat : people()) {
        send("send_parity", seat, {{"p", "same"}, {"b", seat == people()[0]}});
        send("send_trick_ready", seat, {{"s", barrier_number}});
    }
}

void ScriptedGame::pass_trick_barrier() {
    report_trick_ready();
    // Each person has to receive the passing answer, because the service accepts no lead while one
    // client has not heard of the trick.
    for (const LocalSeat seat : people()) {
        const Answer barrier = check_trick(seat);
        EXPECT_EQ(barrier.number("players_ready") + barrier.number("parity_matches"), 8);
        EXPECT_EQ(barrier.number("turn"), seat_number(turn));
    }
    EXPECT_EQ(send("check_trick_start", people()[0], {{"t", -1}}).number("players_ready"), 4);
    trick.clear();
}

void ScriptedGame::play_card() {
    const CardValue card = Common::customSort(legal_cards(), false, trump).front();
    move("send_trick", {{"card", card.id}}, "trick");
    EXPECT_TRUE(last_event_.body.isEmpty() || last_event_.number("card") == card.id);
    std::erase(hands[turn], card);
    trick.push_back(card);
    // The card is already in the trick here, so the fourth card makes the size 4, and turn, still
    // the last player, helps to find the winner. The winner leads next.
    turn = trick.size() == seat_count ? who_won_trick(trick, turn, trump) : next_seat(turn);
}

Tags ScriptedGame::score_tags() const {
    return {{"team1_score", scores[Team::user]}, {"team2_score", scores[Team::opponents]}};
}

// Needs the scores that play_tricks has already added up. Once everybody is ready, get_game
// returns the next deal.
void ScriptedGame::pass_hand_barrier() {
    for (const LocalSeat seat : people()) {
        EXPECT_LT(send("check_ready_hand", seat, {{"p", "same"}}).number("players_ready"), 4);
        send("send_hand_finish", seat, score_tags());
        send("send_hand_ready", seat);
    }
    EXPECT_EQ(send("check_ready_hand", people()[0], {{"p", "same"}}).number("players_ready"), 4);
}

void ScriptedGame::play_to_melds() {
    fetch_hand();
    pass_bid_barrier();
    run_auction();
    name_trump();
    exchange_cards();
}

void ScriptedGame::play_tricks() {
    // Taken before the first trick, while the turn is still the high bidder's.
    const Team bidders = team_of(turn);
    PerTeam<TeamPoints> points;
    for (const LocalSeat seat : all_seats)
        points[team_of(seat)].meld += melds[seat];
    const bool surrendered = surrender_reason(auction.current_bid, points[bidders].meld, hands[turn],
                                              hands[partner_of(turn)], trump, rules)
                                 .has_value();
    surrenders += surrendered;

    // A surrendered hand is scored without a single trick and without a request of its own.
    while (!surrendered && !hands[turn].empty()) {
        pass_trick_barrier();
        // Checked before each lead. A claim credits all points left in the four hands to the seat
        // on turn and ends the hand.
        if (can_take_the_rest(turn, hands, trump)) {
            const int claimed = claimed_points(hands, rules.double_deck);
            send("send_end_trick", people()[0],
                 {{"trickpoints", claimed}, {"surrender", 0}, {"takerest", 1}});
            points[team_of(turn)].tricks += claimed;
            ++claims;
            break;
        }
        while (trick.size() < seat_count)
            play_card();
        // The trick stays in place until the next barrier, so it can be counted here. Empty hands
        // mean that it was the last one.
        points[team_of(turn)].tricks += trick_points(trick, hands[turn].empty(), rules.double_deck);
    }
    const HandScore score =
        score_hand(auction.current_bid, surrendered, points[bidders], points[other_team(bidders)], rules);
    scores[bidders] += score.bidders;
    scores[other_team(bidders)] += score.defenders;
    ++hands_played;
}

Team ScriptedGame::play_to_end() {
    while (true) {
        play_to_melds();
        play_tricks();
        if (Game_Over(scores, auction.placed_bid, rules))
            break;
        pass_hand_barrier();
    }
    const Team winners = game_winner(scores, auction.high_bidder, rules);
    const auto [winner1, winner2] = seats_of(winners);
    // The loser seats follow the winners in turn order: for winners 2 and 4 they are 3 and 1.
    const Tags result{{"winner1", seat_number(winner1)},
                      {"winner2", seat_number(winner2)},
                      {"loser1", seat_number(next_seat(winner1))},
                      {"loser2", seat_number(next_seat(winner2))}};
    for (const LocalSeat seat : people())
        EXPECT_EQ(send("send_game_finish", seat, score_tags() + result).code(), 0);
    return winners;
}

} // namespace meldhaven::service
