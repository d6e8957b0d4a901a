// Plays a started game through the wire format, a step at a time. It deals, melds and scores for itself
// as a client does, and checks the service's replies and events against that.
#pragma once

#include "foundation/meld_tally.h"
#include "rules/auction.h"
#include "rules/tricks.h"
#include "service/fixture.h"

namespace meldhaven::service {

/// Seats are seen from the host's, so their numbers are those on the wire.
class ScriptedGame {
public:
    /// Starts a game among friends. Its people take the first seats, robots the others.
    ScriptedGame(Harness& harness, const std::vector<Account>& people, const Tags& rules = rule_tags());
    /// Takes over a game that has been started.
    ScriptedGame(Harness& harness, int game_id, int any_person);

    std::vector<LocalSeat> people() const;
    /// A request with the game's and the seat's id in both spellings.
    Answer send(const char* endpoint, LocalSeat seat, const Tags& more = {});
    /// The seat's unread events, which count as read afterwards.
    std::vector<Answer> poll(LocalSeat seat);
    Answer check_trick(LocalSeat seat, const QString& parity = u"same"_s);
    /// Time passes while these seats keep sending their pulse.
    void wait_with(const std::vector<LocalSeat>& awake, std::chrono::seconds time);
    /// Sends the quit notice and notes the robot that follows.
    void quit(LocalSeat seat, int robot_id);

    // The steps of a hand, in order.
    void fetch_hand();
    void pass_bid_barrier();
    /// The first bidder bids and the others pass. The second hand's bid is out of reach.
    void run_auction();
    void name_trump();
    void exchange_cards();
    void report_trick_ready();
    void pass_trick_barrier();
    void play_card();
    void pass_hand_barrier();

    void play_to_melds();
    /// From the melds to the score.
    void play_tricks();
    /// From the next deal to the end of the game. Returns the winners.
    Team play_to_end();
    Cards legal_cards() const { return legal_tricks(hands[turn], trick, trump, rules.must_throw_higher); }

    int id = 0;
    PerSeat<int> user_ids;
    GameRules rules;
    Hands hands;
    LocalSeat turn = LocalSeat::user;
    AuctionState auction;
    Trump trump;
    PerSeat<int> melds;
    Cards trick;
    PerTeam<int> scores;
    int bid_number = 0;
    int barrier_number = 0;
    PerSeat<int> check_numbers;
    /// Every event that each seat has read.
    PerSeat<QStringList> heard;
    std::optional<LocalSeat> told_best_hand;
    int hands_played = 0;
    int surrenders = 0;
    int claims = 0;

private:
    void take_seats(int any_person);
    /// Makes the move for the seat on turn; everybody else must get it as their only event.
    Answer move(const char* endpoint, const Tags& tags, const char* event_tag);
    Tags score_tags() const;

    Harness& harness_;
    PerSeat<int> last_events_;
    Answer last_event_;
};

} // namespace meldhaven::service
