/*
 * Follows single steps within an offline hand: surrendering for want of a marriage, taking the
 * rest without playing it out, and passing cards between partners. Positions are built directly
 * and resumed, then the tests compare the directions shown, the cards in an area and the scores.
 * Pauses that a tap can cut short are run both ways, once with a tap and once by waiting just
 * short of the limit and then just past it.
 */
#include "offline/table_fixture.h"

namespace meldhaven {
namespace {

struct HandFlow : OfflineTableTest {
    int shown_in(const QString& area) {
        int shown = 0;
        // Children that are not cards give a null pointer and add nothing; a visible card adds 1.
        for (QQuickItem* item : app.object(area).childItems()) {
            auto* card = qobject_cast<Card*>(item);
            shown += card && card->shown();
        }
        return shown;
    }
};

// With the unshuffled deal of `game_at` and Hearts as trump, neither team holds a King and a Queen of trump
// in one hand.
TEST_F(HandFlow, BiddersWithoutAMarriageInTrumpSurrenderWhenItIsRequired) {
    struct Case {
        bool required;
        LocalSeat bidder;
        const char* reason;
        const char* outcome;
    };
    const Case cases[] = {
        {true, LocalSeat::partner, "You don't have a marriage", "You and Wrenna surrendered..."},
        {true, LocalSeat::opponent2, "Opponents don't have a marriage", "Quenby and Fenrick surrendered"},
        {false, LocalSeat::partner, nullptr, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(seat_number(test.bidder));
        app.prefs.set_int("TrumpMarriage", test.required);
        app.prefs.set_int("PointsToWin", 1000);
        resume(game_at(Phase::melds, test.bidder));
        if (test.required) {
            play_until([&] { return app.text("userDirections") == test.reason; });
            play_until([&] { return app.text("userDirections") == test.outcome; });
            EXPECT_TRUE(hand_on_screen().isEmpty());
        } else {
            // Collects the directions on the way out of the melds, so that a message shown only
            // briefly would still be noticed.
            QStringList said;
            play_until([&] {
                said.append(app.text("userDirections"));
                return table().state != Phase::melds;
            });
            EXPECT_EQ(table().state, Phase::tricks);
            EXPECT_FALSE(said.contains("You don't have a marriage"));
        }
    }
}

TEST_F(HandFlow, ALeaderWithOnlyTrumpsAndAcesTakesTheRestBeforeAnyCardIsPlayed) {
    const Cards& card = deck(false);
    SavedGame game = game_at(Phase::tricks, LocalSeat::user);
    // The Ace and King of Hearts (trump) and the Ace of Spades; nobody else holds a Heart or a counter.
    game.hands = {{{{card[22], card[18], card[10]},
                    {card[0], card[2], card[24]},
                    {card[1], card[3], card[25]},
                    {card[4], card[26], card[36]}}}};
    // The user's team goes from 12 to 16, by three counters and one point for the last trick; the
    // opponents stay at 11.
    game.trick_points = {{12, 11}};
    game.meld_points.fill(10);

    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        resume(game);
        // Checked right after resuming, before any card could have been played.
        EXPECT_EQ(app.text("userDirections"), "You take the rest");
        EXPECT_EQ(app.text("SubDirections"), "(tap screen to continue)");
        // All three cards of an opponent lie open while the pause lasts.
        EXPECT_EQ(shown_in("Opponent1CardsArea"), 3);
        if (tapped) {
            app.wait(1s);
            app.tap("SC_Meld");
            app.wait(0.3s);
        } else {
            // The waits of 2.9 and 0.2 seconds enclose a pause of three seconds: still there at
            // 2.9, over at 3.1.
            app.wait(2.9s);
            EXPECT_EQ(app.text("SubDirections"), "(tap screen to continue)");
            app.wait(0.2s);
        }
        EXPECT_EQ(app.text("SubDirections"), "");
        app.wait(1s);
        EXPECT_TRUE(hand_on_screen().isEmpty());
        EXPECT_EQ(shown_in("Opponent1CardsArea"), 0);
        // Three counters and the last trick.
        EXPECT_EQ(app.text("SC_You_Trick"), "16");
        EXPECT_EQ(app.text("SC_Opponents_Trick"), "11");
        EXPECT_EQ(app.text("userDirections"), "You and Wrenna made bid...");
    }
}

TEST_F(HandFlow, ThePartnersCardsWaitAboveTheHandUntilATapOrTwoSeconds) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        resume(game_at(Phase::auction_won, LocalSeat::user));
        app.tap("Hearts");
        EXPECT_EQ(app.text("userDirections"), "Wrenna passes cards to you");
        // Steps of 10 ms notice the start of the pause closely. Coarser steps would use up part of
        // the two seconds and upset the waits below.
        ASSERT_TRUE(app.wait_until([&] { return table().waiting; }, 10s, 10ms));
        EXPECT_EQ(shown_in("PlayerPassArea"), 4);
        // The four passed cards are not yet part of the hand, which grows from 12 to 16 when the
        // pause ends.
        EXPECT_EQ(hand_on_screen().size(), 12);
        if (tapped) {
            app.tap("SC_Meld");
            app.wait(0.3s);
        } else {
            app.wait(1.9s);
            EXPECT_EQ(shown_in("PlayerPassArea"), 4);
            app.wait(0.2s);
        }
        EXPECT_EQ(shown_in("PlayerPassArea"), 0);
        EXPECT_EQ(hand_on_screen().size(), 16);
        EXPECT_EQ(app.text("userDirections"), "Select 4 cards to pass");

        // The index rises with the picks, so that four different cards are tapped.
        for (int picked = 0; picked < 4; ++picked) {
            app.tap(*hand_on_screen().at(picked));
        }
        app.tap("PassCardsButton");
        EXPECT_EQ(app.text("userDirections"), "Passing cards to Wrenna");
    }
}

} // namespace
} // namespace meldhaven
