/*
 * Checks which chat phrases are offered after a hand, by filling in a FinishedHand and comparing
 * what chat_suggestions() makes of it. joined() turns the phrases into one string with bars
 * between them, so that a table row can state them and their order counts. The first test compares
 * whole lists for the outcome of a bid, the second just the phrase that depends on how the game
 * ended.
 */
#include "online/chat/phrases.h"
#include "support/testing.h"

namespace meldhaven::online {
namespace {

QString joined(const FinishedHand& hand) {
    QStringList phrases;
    for (const QStringView phrase : chat_suggestions(hand)) {
        phrases += phrase.toString();
    }
    return phrases.join(u'|');
}

TEST(ChatSuggestions, FitHowTheBidWent) {
    const struct {
        LocalSeat bidder;
        int bid;
        TeamPoints points;
        bool double_deck;
        int own_score;
        const char* phrases;
    } cases[] = {
        {LocalSeat::user, 30, {10, 20}, false, 0, "Phew...|That was close|I got lucky|Just made it..."},
        {LocalSeat::user, 30, {10, 25}, false, 0, "Sweet!|I'll take it|Thank You!|Whole Heart-ily..."},
        {LocalSeat::user, 31, {10, 21}, false, 0, "Cheers!|My lucky day|Easy pickins|Not too shabby"},
        {LocalSeat::user, 30, {10, 25}, true, -3, "Cheers!|Good Hand|Thanks!|Got Lucky"},
        {LocalSeat::user, 30, {10, 25}, true, 4, "Hot dog!|Mama Mia!|My lucky day|Thank you!"},
        {LocalSeat::partner, 30, {25, 16}, false, 0, "I'll take it|Not too shabby|Easy Money|Great Job!"},
        {LocalSeat::partner, 30, {10, 9}, false, 0, "Sigh...|C'mon...|Should have passed|Really?"},
        {LocalSeat::partner, 30, {10, 10}, false, 1, "Oh well...|That stinks|No worries|That's OK..."},
        {LocalSeat::opponent1, 30, {32, 0}, false, 0, "So close|That's too bad|Bad luck|Nice try"},
        {LocalSeat::opponent2, 30, {32, 10}, false, 0, "Congratulations|You got lucky|Seriously?|Nice hand"},
    };
    // The two points are added up against the bid: 10 and 20 just make 30, while 10 and 9 fall
    // short by 11. The second also counts alone, since 32 and 0 earn consolation although they
    // exceed 30.
    for (const auto& test : cases) {
        FinishedHand hand{.rules = {.double_deck = test.double_deck},
                          .high_bidder = test.bidder,
                          .bid = test.bid,
                          .trump = Suit::Hearts};
        hand.points[team_of(test.bidder)] = test.points;
        hand.scores[Team::user] = test.own_score;
        // Rows with another bidder also end the game and still expect the phrases about the bid,
        // so the end of a game matters only after the user's own bid.
        hand.ends_game = test.bidder != LocalSeat::user;
        EXPECT_EQ(joined(hand), test.phrases);
    }
    EXPECT_EQ(joined({.bid = 60, .surrendered = true}), "Rats!|Should have passed|Bad luck|#$%@!");
}

TEST(ChatSuggestions, FitTheGameThatTheUsersBidEnded) {
    const struct {
        int ours;
        int theirs;
        int our_points;
        int their_points;
        const char* second_phrase;
    } cases[] = {
        {150, 74, 30, 5, "Chicken dinner!"},
        {74, 150, 5, 30, "Scoreboard doesn’t lie"},
        {151, 160, 30, 5, "Woohoo!"},
        {150, 100, 30, 5, "Ouch, that’s too bad"},
        {100, 150, 5, 30, "Ouch, that hurts"},
        {150, 141, 30, 30, "Nice try, almost"},
        {141, 150, 30, 30, "Can’t win them all"},
        {150, 140, 30, 30, "Victory is Sweet!"},
        {140, 150, 30, 30, "Congratulations!"},
    };
    // The margin picks the phrase: 150 to 141 is "almost", while 150 to 140 is a plain victory. At
    // 151 to 160 the user's side still gets a winner's phrase, having made its bid of 20 with 30
    // points.
    for (const auto& test : cases) {
        const FinishedHand hand{.bid = 20,
                                .points = {{{{0, test.our_points}, {0, test.their_points}}}},
                                .scores = {{test.ours, test.theirs}},
                                .ends_game = true};
        EXPECT_EQ(joined(hand).section(u'|', 1, 1), test.second_phrase);
    }
}

} // namespace
} // namespace meldhaven::online
