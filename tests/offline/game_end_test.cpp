/*
 * Plays hands to their end from saved positions and checks what follows: the text and scores of
 * the hand, the next deal or the end of the game, and the panels, ad, rating and online offer that
 * come after a win. Most tests set preferences first, resume a position one trick from the end and
 * let time run until the table reaches a wanted state. Preferences last across the rounds of a
 * loop, so the tests use them to carry counters from one game to the next.
 */
#include "offline/table_fixture.h"

namespace meldhaven {
namespace {

struct GameEndTest : OfflineTableTest {
    // Starts one trick from the end at 140 to 0 with the user as bidder, so finishing this hand
    // wins the game.
    void win() {
        resume(last_trick(LocalSeat::user, {{140, 0}}));
        play_to_the_end();
    }
};

TEST_F(GameEndTest, EachOutcomeOfAHandHasItsTextAndScore) {
    struct Case {
        LocalSeat bidder;
        int bid;
        int min_trick_points;
        const char* text;
        PerTeam<int> scores;
    };
    // The hand ends with 34 points for the user's team and 31 for the opponents.
    const Case cases[] = {
        {LocalSeat::partner, 34, 1, "You and Wrenna made bid...", {{34, 31}}},
        {LocalSeat::user, 35, 1, "You didn't make the bid...", {{-35, 31}}},
        {LocalSeat::user, 20, 20, "Didn't get the minimum tricks...", {{-20, 0}}},
        {LocalSeat::opponent1, 31, 1, "Quenby and Fenrick made the bid", {{34, 31}}},
        {LocalSeat::opponent2, 32, 1, "Opponents didn't make the bid...", {{34, -32}}},
        {LocalSeat::opponent2, 20, 12, "Opponents didn't get minimum tricks...", {{34, -20}}},
    };
    for (const Case& hand : cases) {
        app.prefs.set_int("minTrickPoints", hand.min_trick_points);
        SavedGame game = last_trick(hand.bidder, {});
        game.current_bid = hand.bid;
        resume(game);
        play_until([&] { return table().waiting; });
        EXPECT_EQ(app.text("userDirections"), hand.text);
        EXPECT_EQ(table().scores, hand.scores) << hand.text;
        EXPECT_THAT(app.layout_faults_in_all_windows(), testing::IsEmpty());
    }
}

TEST_F(GameEndTest, BiddersWhoCannotMakeItSurrender) {
    // With so many points to win, the lost 150 can't decide the game, and the next hand that is
    // checked below gets dealt.
    app.prefs.set_int("PointsToWin", 1000);
    SavedGame game = game_at(Phase::melds, LocalSeat::opponent1);
    game.current_bid = 150;
    resume(game);
    play_until([&] { return app.text("userDirections") == "Opponents can't make the bid"; });
    play_until([&] { return table().waiting; });
    EXPECT_EQ(app.text("userDirections"), "Quenby and Fenrick surrendered");
    EXPECT_EQ(app.text("SC_Opponents_Score"), "-150");
    EXPECT_TRUE(hand_on_screen().isEmpty());

    // The next hand starts with every card of the deck in play once.
    play_until([&] { return table().state == Phase::dealt; });
    // Sorting a copy by id makes the comparison independent of the shuffled order.
    Cards in_play = table().cardsinplay;
    std::ranges::sort(in_play, {}, &CardValue::id);
    EXPECT_EQ(in_play, deck(false));
}

TEST_F(GameEndTest, AResumedHandRemembersWhoBid) {
    app.prefs.set_int("BidToWinOn", 1);
    const GameLogClass deal{.user_id = 2, .log_text = "Quenby deals the deck..."};
    const GameLogClass bid{.user_id = 3, .log_text = "Wrenna bid 25."};
    const GameLogClass no_bid{.user_id = 3, .log_text = "Wrenna passed cards to I bid 5."};
    for (const bool bid_this_hand : {true, false}) {
        SavedGame game = last_trick(LocalSeat::partner, {{140, 0}});
        // The second log has Wrenna's bid before the deal, so it belongs to the hand before. Its
        // last line contains "bid 5" but reports passed cards, and must not be taken for a bid
        // either.
        game.gamelog = bid_this_hand ? std::vector{deal, bid} : std::vector{bid, deal, no_bid};
        resume(game);
        play_until([&] { return table().state != Phase::tricks; });
        EXPECT_EQ(table().state, bid_this_hand ? Phase::game_over : Phase::dealing);
    }
}

TEST_F(GameEndTest, TheFifthWinAsksForARatingInPlaceOfAdAndPanel) {
    app.ads.available = true;
    // Four wins are already counted, so the next one is the fifth.
    app.prefs.set_int("WinCount", 4);
    win();
    app.wait(10s);
    EXPECT_EQ(app.rating.shown, 1);
    EXPECT_EQ(app.saved.value("RatingAsked"), 1);
    EXPECT_EQ(app.ads.shown, 0);
    EXPECT_FALSE(app.shown("play_again"));

    win();
    app.wait(10s);
    EXPECT_EQ(app.rating.shown, 1);
    EXPECT_EQ(app.ads.shown, 1);
    EXPECT_FALSE(app.shown("play_again"));
    // The panel waits for the ad to be closed and doesn't open behind it.
    app.ads.close_ad();
    EXPECT_TRUE(app.shown("play_again"));
}

TEST_F(GameEndTest, OnlinePlayIsOfferedAtTheFirstAndEveryNinthEnd) {
    const auto offered = [&] {
        win();
        app.wait(3s);
        return app.shown("PlayOnline");
    };
    // Marks the rating as already asked, so that it can't take the place of the offer while the
    // wins add up.
    app.prefs.set_int("RatingAsked", 1);
    app.network.connected = false;
    // An end without a network must not use up the offer, since the first game of the loop still
    // has to get it.
    EXPECT_FALSE(offered());
    app.network.connected = true;
    for (int game = 0; game < 10; ++game) {
        // Of the ten games, 0 and 9 bring the offer.
        EXPECT_EQ(offered(), game % 9 == 0) << game;
    }
    app.prefs.set_int("Wait_Ask_Online", 0);
    EXPECT_TRUE(offered());
    EXPECT_EQ(app.saved.value("Wait_Ask_Online"), 9);

    app.prefs.set_int("game_id", 7);
    app.tap("play_online");
    EXPECT_EQ(app.saved.value("TB_ID"), 3);
    EXPECT_FALSE(app.saved.contains("game_id"));

    // With a count of 1 the offer would be due at this end, so it is the online game already
    // played that holds it back.
    app.prefs.set_int("Wait_Ask_Online", 1);
    app.prefs.set_int("Played_Online_Game", 1);
    EXPECT_FALSE(offered());
}

TEST_F(GameEndTest, TheBackKeyClosesTheLogFirstAndTheMenuLeavesWithTheGameKept) {
    resume(game_at(Phase::dealt));
    EXPECT_TRUE(app.device.awake);
    app.tap("GameLogButton");
    app.back();
    app.wait(1s);
    // The button is still there, so one press closed the log and left the table open.
    EXPECT_TRUE(app.shown("GameLogButton"));

    app.tap("MenuButton");
    app.tap("main_menu");
    app.wait(0.5s);
    EXPECT_EQ(app.scene(), "Menu");
    EXPECT_TRUE(app.shown("resume"));
    EXPECT_FALSE(app.device.awake);
}

} // namespace
} // namespace meldhaven
