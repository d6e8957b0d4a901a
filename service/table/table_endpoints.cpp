// What the clients of a running game send. The service follows the game by the rules, so the reports of
// melds, claims, scores and winners are checked for their form and otherwise only acknowledged.
#include "foundation/card_list.h"
#include "service/call.h"
#include "service/state.h"
#include "service/wire/rules_text.h"

namespace meldhaven::service {
namespace {

// These numbers go out as the tag "s" of the pulse, so clients depend on their values.
enum class GameStatus { running = 1, finished = 2, lost = 9 };

constexpr int max_points = 10'000;
constexpr int max_score = 10'000'000;
// Bounds the numbers of bids, passes, trick checks and trick barriers alike, since they all come
// through `read_sequence`.
constexpr int max_sequence = 1'000'000;
constexpr int max_chat_length = 1000;
constexpr int max_card_list_length = 400;
constexpr int max_dump_length = 48'000;
// Counted over all users together, not for each one.
constexpr int dumps_kept = 1000;

/// The frequent requests use one-letter tags.
struct Tags {
    const char* game;
    const char* user;
};
constexpr Tags long_tags{"game_id", "user_id"};
constexpr Tags short_tags{"g", "u"};

// Only borrows the table, which belongs to its game, for the length of one call.
struct Sender {
    Table& table;
    LocalSeat seat;
};

// Null when the game is unknown and also when it has no table, so callers need not tell the two
// apart.
Table* find_table(Call& call, Tags tags) {
    const Game* game = call.state.games.find(call.fields.id(tags.game), call.now);
    return game ? game->table.get() : nullptr;
}

// For requests that make no sense without a running table: it refuses where `find_table` would
// return null.
Table& known_table(Call& call, Tags tags = long_tags) {
    Table* table = find_table(call, tags);
    require(table);
    return *table;
}

/// A person at the table, or a robot that the bot master speaks for.
Sender player(Call& call, Tags tags = long_tags) {
    Table& table = known_table(call, tags);
    const int user_id = call.fields.id(tags.user);
    const auto seat = table.seating().seat_of(user_id);
    // `seat_of` passes over people who were removed, so they are refused here even while their id
    // still stands in the seat.
    require(seat.has_value());
    // The seat named in the request is the one heard. A move for a robot therefore does not break
    // the silence of the bot master's own seat.
    table.seating().hear(*seat, call.now);
    call.state.presence.saw_at_table(user_id, call.now);
    return {table, *seat};
}

Sender person(Call& call, Tags tags = long_tags) {
    const Sender sender = player(call, tags);
    // Reading events, chatting and reporting to the barriers are for people; robots count as ready
    // without a report.
    require(!sender.table.seating().is_robot(sender.seat));
    return sender;
}

/// A robot cannot move once the last person has gone.
Sender mover(Call& call) {
    const Sender sender = player(call);
    const Seating& seating = sender.table.seating();
    // The last person to go stays in the seat without a robot to follow, so `bot_master` still
    // finds somebody. That this person was removed is the sign that nobody is left.
    require(!seating.was_removed(seating.player(seating.bot_master()).user_id));
    return sender;
}

// Starts from 1 because `last_check` starts from 0: a first check numbered 0 would be taken for a
// repeat and get an empty readiness back.
int read_sequence(const Call& call) {
    return call.fields.number("s", 1, max_sequence);
}

QString read_parity(const Call& call) {
    return call.fields.line("p", Common::signature_length);
}

// The list is read against the full deck of this table's rules, not against a hand. Whether the
// seat holds the cards is for `Hand::may_give` to say.
Cards read_cards(const Call& call, const char* tag, const Table& table) {
    return Common::Card_List_From_CSV(call.fields.text(tag, max_card_list_length),
                                      deck(table.rules().double_deck));
}

// The numbers are read for their range alone and then dropped, since the table keeps its own
// scores.
void require_scores(const Call& call) {
    for (const char* tag : {"team1_score", "team2_score"})
        call.fields.number(tag, -max_score, max_score);
}

Payload turn_tags(Turn turn) {
    return Payload().add("turn_id", turn.id).add("turn", seat_number(turn.seat));
}

// Clients see a passed barrier as both counts at four; the turn then says who begins.
QString readiness_reply(const Readiness& readiness) {
    return turn_tags(readiness.turn)
        .add("players_ready", readiness.players_ready)
        .add("parity_matches", readiness.parity_matches)
        .text();
}

// Staying in touch

QString m_check_in(Call& call) {
    const auto [table, seat] = person(call, short_tags);
    // The number in "m" is the last event the client has read, and it confirms that one and all
    // before it. With "m" at 7, the answer is the first event from 8 on that this seat may see.
    return table.events().poll(seat, call.fields.number("m", 0), call.now);
}

QString second_pulse(Call& call) {
    const int user_id = call.fields.id(short_tags.user);
    Table* table = find_table(call, short_tags);
    // Games do not outlive a restart, and this is how their clients find out.
    if (!table)
        return Payload().add("tid", -1).add("b", 0).add("s", int(GameStatus::lost)).text();
    // Must come before `person`, which would refuse a removed user too, but without the code that
    // tells the client why.
    require(!table->seating().was_removed(user_id), Code::removed);
    // Called for its effects: it refuses strangers and marks the sender as heard.
    person(call, short_tags);
    return Payload()
        .add("tid", table->hand().turn().id)
        .add("b", seat_number(table->seating().bot_master()))
        .add("s", int(table->has_finished() ? GameStatus::finished : GameStatus::running))
        .text();
}

// Asks for no seat and marks nobody as heard. The dealer and the shuffled deck are what the hands
// were dealt from, so this describes the start of the hand and not its present state.
QString get_game(Call& call) {
    const Table& table = known_table(call);
    return rules_text(table.rules()) + Payload()
                                           .add("team1_score", table.scores()[Team::user])
                                           .add("team2_score", table.scores()[Team::opponents])
                                           .add("team3_score", 0)
                                           .add("dealer", seat_number(table.hand().dealer()))
                                           .add("deck", Common::Card_List_CSV(table.hand().shuffled()))
                                           .text();
}

// Gives the hand as it stands now, after cards have been passed and played, for a client that has
// to catch up. Before the melds are counted, the meld tags carry only empty tallies.
QString request_sync(Call& call) {
    const Hand& hand = person(call).table.hand();
    Payload reply = turn_tags(hand.turn());
    for (const LocalSeat seat : all_seats) {
        const QString number = QString::number(seat_number(seat));
        reply.add(u"hand"_s + number, Common::Card_List_CSV(hand.cards(seat)));
        reply.add(u"melds"_s + number, Common::Card_List_CSV(hand.meld(seat).meldcards));
        reply.add(u"trick_points"_s + number, hand.trick_points_won(seat));
        reply.add(u"meld_points"_s + number, hand.meld(seat).points);
    }
    return reply.text();
}

QString get_bot_turn(Call& call) {
    const auto [table, seat] = person(call);
    return table.robot_turn(seat, call.now);
}

QString send_chat(Call& call) {
    const auto [table, seat] = person(call);
    table.chat(seat, call.fields.text("chat", max_chat_length), call.now);
    return {};
}

// Needs no game number, because the games are asked by the user's id alone.
QString send_i_quit(Call& call) {
    call.state.games.quit(call.user().user_id, call.now);
    return {};
}

/// A dump often tells of a game that the service no longer knows.
QString send_game_dump(Call& call) {
    call.db.run("INSERT INTO dumps VALUES (?, ?, ?, ?, ?)",
                {call.user().user_id, call.fields.id("game_id"), call.fields.text("log", max_dump_length),
                 call.fields.text("notes", max_dump_length), call.now});
    // Must follow the insert, whose row id it counts back from. After row 1500, rows up to 500 go
    // and the 1000 from 501 to 1500 stay; below row 1001 nothing is deleted.
    call.db.run("DELETE FROM dumps WHERE rowid <= last_insert_rowid() - ?", {dumps_kept});
    return {};
}

// Moves

QString send_bid(Call& call) {
    const auto [table, seat] = mover(call);
    // The range is only a matter of form; the minimum and the current bid are known to the hand.
    // The sequence tells a repeated bid from a new one.
    return table.bid(seat, call.fields.number("bid", 1, max_points), read_sequence(call), call.now);
}

QString send_pass(Call& call) {
    const auto [table, seat] = mover(call);
    return table.pass(seat, read_sequence(call), call.now);
}

QString send_trump(Call& call) {
    const auto [table, seat] = mover(call);
    const Trump trump = suit_from_name(call.fields.text("trump"));
    // An unknown suit name gives an empty trump, which must be refused before it is dereferenced
    // below.
    require(trump.has_value());
    return table.name_trump(seat, *trump, call.now);
}

QString send_pass_cards(Call& call) {
    const auto [table, seat] = mover(call);
    // The number of cards is not checked at this point; `Hand::may_give` wants exactly
    // `cards_per_pass`.
    return table.give(seat, read_cards(call, "cards", table), call.now);
}

QString send_trick(Call& call) {
    const auto [table, seat] = mover(call);
    const Cards& cards = deck(table.rules().double_deck);
    // A card travels as its index in the unshuffled deck, and the range keeps that index inside
    // it: for a deck of 48 cards, 0 to 47.
    return table.play(seat, cards[call.fields.number("card", 0, int(cards.size()) - 1)], call.now);
}

// Reports

QString send_melds(Call& call) {
    // Open to robots' seats as well, unlike the reports below, so the bot master can report their
    // melds too.
    const auto [table, seat] = player(call);
    read_cards(call, "meldcards", table);
    call.fields.number("meldpoints", 0, max_points);
    // The answer rests on the melds the table itself recorded, not on the list and points just
    // read.
    return Payload().add("bh", table.holds_best_hand_of_day(seat)).text();
}

QString send_end_trick(Call& call) {
    // Apart from the check of the form, the only effect is that the person has been heard.
    person(call);
    call.fields.number("trickpoints", 0, max_points);
    call.fields.flag("surrender");
    call.fields.flag("takerest");
    return {};
}

QString send_deal_finish(Call& call) {
    person(call);
    return {};
}

QString send_hand_finish(Call& call) {
    require_scores(call);
    // One person's report is enough for the whole table. The scores are checked first, so a
    // malformed report does not count towards the end of the hand.
    person(call).table.barriers().report_scores();
    return {};
}

QString send_game_finish(Call& call) {
    require_scores(call);
    for (const char* tag : {"winner1", "winner2", "loser1", "loser2"})
        call.fields.seat(tag);
    // The client cannot end the game with this: the report is refused until the table has finished
    // by its own account.
    require(person(call).table.has_finished());
    return {};
}

// Barriers

QString send_parity(Call& call) {
    const auto [table, seat] = person(call, short_tags);
    // Replaces any parity this seat gave before, and the bid barrier then compares it with the one
    // the asker sends.
    table.barriers().report_parity(seat, read_parity(call));
    return {};
}

QString send_bid_ready(Call& call) {
    const auto [table, seat] = person(call);
    // A repeat changes nothing, since the flag stays set until the next deal.
    table.barriers().report_bid_ready(seat);
    return {};
}

QString send_trick_ready(Call& call) {
    const auto [table, seat] = person(call);
    // Here the sequence is the number of a trick barrier, not of a check. With 5 barriers passed,
    // 6 is the highest accepted, and a late 4 does not lower what was reported.
    table.barriers().report_trick_ready(seat, read_sequence(call));
    return {};
}

QString send_hand_ready(Call& call) {
    const auto [table, seat] = person(call);
    // Before the melds this clears the flag rather than setting it, so a late repeat cannot count
    // for the new hand.
    table.barriers().report_hand_ready(seat);
    return {};
}

QString check_ready_bid(Call& call) {
    // Nobody is marked as heard, because the request is not tied to a seat. The check that finds
    // everybody ready also opens the bidding.
    return readiness_reply(known_table(call, short_tags).check_bid(read_parity(call), call.now));
}

QString check_ready_trick(Call& call) {
    const auto [table, seat] = person(call, short_tags);
    // Needs the seat, because each client is told of each passed barrier separately. A check
    // repeated with the same sequence gets the same answer again.
    return readiness_reply(table.check_trick(seat, read_sequence(call), read_parity(call), call.now));
}

QString check_ready_hand(Call& call) {
    // May deal the next hand before it answers, in which case the turn in the reply is already
    // that of the new hand.
    return readiness_reply(known_table(call, short_tags).check_hand());
}

/// Its turn id is ignored: a late pulse may have put an old one back into the client.
QString check_trick_start(Call& call) {
    return Payload()
        .add("players_ready", person(call, short_tags).table.barriers().players_at_trick())
        .text();
}

// A handler can be reached only through its entry here, so a new one must be added to this table
// as well.
constexpr Endpoint endpoints[] = {
    {"m_check_in.php", m_check_in, "e"},
    {"second_pulse.php", second_pulse, "e"},
    {"get_game.php", get_game},
    {"request_sync.php", request_sync},
    {"get_bot_turn.php", get_bot_turn},
    {"send_chat.php", send_chat},
    {"send_i_quit.php", send_i_quit},
    {"send_game_dump.php", send_game_dump},
    {"send_bid.php", send_bid},
    {"send_pass.php", send_pass},
    {"send_trump.php", send_trump},
    {"send_pass_cards.php", send_pass_cards},
    {"send_trick.php", send_trick},
    {"send_melds.php", send_melds},
    {"send_end_trick.php", send_end_trick},
    {"send_deal_finish.php", send_deal_finish},
    {"send_hand_finish.php", send_hand_finish},
    {"send_game_finish.php", send_game_finish},
    {"send_parity.php", send_parity},
    {"send_bid_ready.php", send_bid_ready},
    {"send_trick_ready.php", send_trick_ready},
    {"send_hand_ready.php", send_hand_ready},
    {"check_ready_bid.php", check_ready_bid},
    {"check_ready_trick.php", check_ready_trick},
    {"check_ready_hand.php", check_ready_hand},
    {"check_trick_start.php", check_trick_start},
};

} // namespace

Endpoints table_endpoints() {
    // The array lives as long as the program, so it can be handed out at any time.
    return endpoints;
}

} // namespace meldhaven::service
