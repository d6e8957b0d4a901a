/*
 * Picks the four remarks that suit a finished hand. When the user held the bid and the hand ends
 * the game, the final scores decide; otherwise the hand is sorted into an Outcome, and the high
 * bidder selects the column of the table row. The tests run from the most special case to the most
 * ordinary and the first match wins, so their order is part of the result.
 */
#include "online/chat/phrases.h"

#include "rules/tricks.h"

namespace meldhaven::online {
namespace {

// The values serve as row numbers of hand_phrases, so a new outcome needs a row at the same
// position in that table.
enum class Outcome {
    surrendered,
    near_miss,
    far_short,
    failed_odd,
    failed_even,
    every_trick,
    most_tricks,
    just_made,
    big_meld,
    big_hand,
    made_odd,
    made_even
};

// The user is the one who speaks in all three sets; the field tells who held the bid that the
// remarks are about.
struct PhrasesByBidder {
    Phrases user;
    Phrases partner;
    Phrases opponent;
};

/// Indexed by Outcome. The user's last phrase for taking every trick depends on the trump.
constexpr PhrasesByBidder hand_phrases[] = {
    // surrendered
    {{u"Rats!", u"Should have passed", u"Bad luck", u"#$%@!"},
     {u"Rats!", u"Bummer", u"Bad luck", u"#$%@!"},
     {u"Ouch, that hurts", u"Sorry", u"That's too bad", u"Tough break"}},
    // near_miss
    {{u"So close...", u"Wish I passed", u"Ouch, that hurts", u"#$%@!"},
     {u"So close...", u"NOOOOOOOO", u"Ouch, that hurts", u"#$%@!"},
     {u"So close", u"That's too bad", u"Bad luck", u"Nice try"}},
    // far_short
    {{u"Not my finest", u"Sorry partner", u"Should have passed", u"I wasn't thinking"},
     {u"Sigh...", u"C'mon...", u"Should have passed", u"Really?"},
     {u"Ouch, that hurts", u"Not even close", u"Why did I pass?", u"Better luck soon"}},
    // failed_odd
    {{u"Shoot!", u"That stinks", u"My mistake", u"Should have passed"},
     {u"Oh well...", u"That stinks", u"No worries", u"That's OK..."},
     {u"Nice try", u"Not this time", u"Sorry", u"That hurts"}},
    // failed_even
    {{u"I wasn't thinking?", u"Bummer", u"Why????", u"Shoot!"},
     {u"It happens", u"Can’t win them all", u"Don’t give up", u"We’ll get it next time"},
     {u"Nope", u"That’s too bad", u"Sorry", u"Hmmm"}},
    // every_trick
    {{u"Sweet!", u"I'll take it", u"Thank You!", u""},
     {u"Sweet!", u"Great Job!", u"Go Partner!", u"Perfection..."},
     {u"Nice Hand!", u"Congratulations", u"Well done", u"You got lucky..."}},
    // most_tricks
    {{u"Cheers!", u"My lucky day", u"Easy pickins", u"Not too shabby"},
     {u"Nice hand", u"Awesome!", u"We rock!", u"Very Impressive"},
     {u"Well done", u"Good hand", u"Nice Moves", u"Congratulations"}},
    // just_made
    {{u"Phew...", u"That was close", u"I got lucky", u"Just made it..."},
     {u"Phew...", u"That was close", u"Got lucky", u"Just made it..."},
     {u"Lucky break...", u"I don't believe it", u"Well done", u"Nice Moves"}},
    // big_meld
    {{u"Woo Hoo!", u"Thank You!", u"Jackpot", u"Got Lucky"},
     {u"Woo Hoo!", u"Great hand!", u"Jackpot", u"Go Team!"},
     {u"Congratulations", u"You got lucky", u"Seriously?", u"Nice hand"}},
    // big_hand
    {{u"I'll take it", u"Not too shabby", u"Easy Money", u"Thanks!"},
     {u"I'll take it", u"Not too shabby", u"Easy Money", u"Great Job!"},
     {u"Nice hand", u"Congratulations", u"You got lucky", u"Well done"}},
    // made_odd
    {{u"Cheers!", u"Good Hand", u"Thanks!", u"Got Lucky"},
     {u"Cheers!", u"Good Hand", u"Nice Job", u"We did it..."},
     {u"Good hand", u"Nice job", u"Why did I pass?", u"You got lucky"}},
    // made_even
    {{u"Hot dog!", u"Mama Mia!", u"My lucky day", u"Thank you!"},
     {u"We did it!", u"Nice job!", u"Sweet!", u"As expected…"},
     {u"Nice hand", u"Good for you", u"So be it", u"Luck or skill?"}},
};

/// Indexed by Suit.
constexpr Phrases trump_phrases{u"Aces in Spades", u"Whole Heart-ily...", u"Diamonds are forever",
                                u"Acorns all the way"};

constexpr Phrases big_win{u"Winner Winner...", u"Chicken dinner!", u"A win for the books",
                          u"Who needs luck?"};
constexpr Phrases big_loss{u"That was a blowout", u"Scoreboard doesn’t lie", u"Outplayed and out-won",
                           u"Ok, that didn’t go well"};
constexpr Phrases both_out_won{u"Good Game", u"Woohoo!", u"Yeah!", u"Finally!"};
constexpr Phrases both_out_lost{u"Good Game", u"Oh well, next game", u"That was good match!",
                                u"Well, at least it’s over"};
constexpr Phrases won_opponents_short{u"Good Game", u"Ouch, that’s too bad", u"Good try",
                                      u"Well, I’ll take it"};
constexpr Phrases lost_bid_failed{u"Good Game", u"Ouch, that hurts", overlong_phrase,
                                  u"Oh well, maybe next time"};
constexpr Phrases close_win{u"That was a close one", u"Nice try, almost", u"Good Game",
                            u"We should play again"};
constexpr Phrases close_loss{u"Sooo close…", u"Can’t win them all", u"Good Game", u"Congratulations!"};
constexpr Phrases win{u"Good Game", u"Victory is Sweet!", u"Until we meet again…", u"Better luck next time"};
constexpr Phrases loss{u"Good Game", u"Congratulations!", u"Well done", u"Ready for a rematch?"};

/// The least that is worth a remark.
struct Remarkable {
    int tricks;
    int meld;
    int total;
    int game_margin;
};
// Reaching a mark is enough: 21 trick points in a single-deck hand are already remarkable, 20 are
// not.
constexpr Remarkable single_deck_marks{.tricks = 21, .meld = 31, .total = 41, .game_margin = 76};
constexpr Remarkable double_deck_marks{.tricks = 41, .meld = 61, .total = 81, .game_margin = 151};
constexpr int remarkable_surplus = 21;
// The two limits for failed bids leave a middle range. A bid missed by 1 to 3 points is a near
// miss, by 11 or more it is far short, and by 4 to 10 it gets one of the ordinary remarks.
constexpr int largest_near_miss = 3;
constexpr int least_far_short = 11;
constexpr int largest_close_margin = 9;

constexpr Remarkable marks_for(const GameRules& rules) {
    return rules.double_deck ? double_deck_marks : single_deck_marks;
}

/// The score's last bit only varies the phrases for ordinary hands.
bool is_odd(const FinishedHand& hand) {
    // Comparing with zero rather than one keeps this right for negative scores, since -7 % 2 is -1
    // in C++.
    return hand.scores[Team::user] % 2 != 0;
}

// A surrender is tested first, because its shortfall would otherwise place it among the hands that
// were played out.
Outcome failed_outcome(const FinishedHand& hand, int shortfall) {
    if (hand.surrendered)
        return Outcome::surrendered;
    // The shortfall is negative when the points cover the bid but the tricks stay below the
    // required minimum. Such a hand lands here too: with a bid of 25 and a total of 30 it is -5.
    if (shortfall <= largest_near_miss)
        return Outcome::near_miss;
    if (shortfall >= least_far_short)
        return Outcome::far_short;
    return is_odd(hand) ? Outcome::failed_odd : Outcome::failed_even;
}

Outcome outcome_of(const FinishedHand& hand) {
    const TeamPoints points = hand.points[team_of(hand.high_bidder)];
    // Meld and tricks both count towards the bid, but the bid is also lost when the tricks alone
    // stay below the minimum. A total of 28 against a bid of 30 gives a surplus of -2, which is
    // passed on as a shortfall of 2.
    const int surplus = points.total() - hand.bid;
    if (surplus < 0 || points.tricks < hand.rules.min_trick_points)
        return failed_outcome(hand, -surplus);

    const Remarkable marks = marks_for(hand.rules);
    // Only the single deck has this outcome. Taking everything with the double deck is left to the
    // next test.
    if (!hand.rules.double_deck && points.tricks == trick_points_in_hand(false))
        return Outcome::every_trick;
    if (points.tricks >= marks.tricks)
        return Outcome::most_tricks;
    // An exact hit goes before the tests for size. In a single-deck hand with a bid of 50, 35 of
    // meld and 15 of tricks give just_made, although 35 would be enough for big_meld.
    if (surplus == 0)
        return Outcome::just_made;
    if (points.meld >= marks.meld)
        return Outcome::big_meld;
    // A modest total still counts as big when it beats the bid by enough: 40 points on a bid of 19
    // leave a surplus of 21.
    if (points.total() >= marks.total || surplus >= remarkable_surplus)
        return Outcome::big_hand;
    return is_odd(hand) ? Outcome::made_odd : Outcome::made_even;
}

Phrases game_over_phrases(const FinishedHand& hand) {
    const int target = hand.rules.points_to_win;
    const int ours = hand.scores[Team::user];
    const int theirs = hand.scores[Team::opponents];
    const int lead = ours - theirs;
    // Reaching the target is required in either case. Under the bidding_team rule that is enough,
    // as this function is called only when the user held the bid; otherwise the user's team must
    // be ahead as well.
    const bool won = ours >= target && (hand.rules.which_winner == WhichWinner::bidding_team || lead > 0);

    if (std::abs(lead) >= marks_for(hand.rules).game_margin)
        return lead > 0 ? big_win : big_loss;
    if (ours > target && theirs > target)
        return won ? both_out_won : both_out_lost;
    if (hand.points[won ? Team::opponents : Team::user].total() < hand.bid)
        return won ? won_opponents_short : lost_bid_failed;
    // The margin is taken from the winner's side, so a lead of 9 is close and 10 is not. A bidding
    // team that wins from behind has a negative margin and therefore counts as close.
    if ((won ? lead : -lead) <= largest_close_margin)
        return won ? close_win : close_loss;
    return won ? win : loss;
}

} // namespace

Phrases chat_suggestions(const FinishedHand& hand) {
    // When another seat held the bid, even the last hand of a game gets the remarks for its
    // outcome.
    if (hand.high_bidder == LocalSeat::user && hand.ends_game)
        return game_over_phrases(hand);

    const Outcome outcome = outcome_of(hand);
    const PhrasesByBidder& row = hand_phrases[static_cast<std::size_t>(outcome)];
    if (hand.high_bidder != LocalSeat::user)
        return hand.high_bidder == LocalSeat::partner ? row.partner : row.opponent;

    // This is a copy, because the last phrase may be replaced below and the table is constant.
    Phrases phrases = row.user;
    // The table leaves this slot empty, so it has to be filled before the phrases are offered.
    // Without a trump the phrase for clubs is used.
    if (outcome == Outcome::every_trick)
        phrases.back() = trump_phrases[static_cast<std::size_t>(hand.trump.value_or(Suit::Clubs))];
    return phrases;
}

} // namespace meldhaven::online
