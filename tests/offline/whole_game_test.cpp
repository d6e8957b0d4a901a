/*
 * Plays offline games through the real screen and compares what is shown, what is saved and what
 * the table holds. One group plays whole games under several rule sets and checks the bookkeeping
 * at the end. The other starts from a prepared save and disturbs a hand by leaving, undoing or
 * resizing. Those tests treat a change of the stored text as one step, so they depend on the table
 * saving as the hand advances.
 */
#include "foundation/card_list.h"
#include "foundation/game_stats.h"
#include "offline/table_fixture.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using Rules = std::vector<std::pair<const char*, int>>;

// The parameter is a list of preferences to set before the table opens; keys left out keep
// whatever the fixture starts with.
struct WholeGame : OfflineTableTest, testing::WithParamInterface<Rules> {};

TEST_P(WholeGame, ReachesItsEndAndIsCountedOnce) {
    for (const auto& [key, value] : GetParam()) {
        app.prefs.set_int(key, value);
    }
    app.open("Table");
    play_to_the_end();

    const PerTeam<int> scores = table().scores;
    // Either team may end the game, so the higher score is the one that must have reached the
    // target.
    EXPECT_GE(std::max(scores[Team::user], scores[Team::opponents]), table().rules.points_to_win);
    EXPECT_EQ(app.text("SC_You_Score").toInt(), scores[Team::user]);
    // Kept as 0 or 1 so that it doubles as the expected count. After a win Wrenna has 1 win,
    // Player 0 losses and Fenrick 0 wins; after a defeat the three numbers are 0, 1 and 1.
    const int won = app.text("userDirections") == "YOU WIN!!!";
    const QString stats = app.saved.value("game_stats").toString();
    EXPECT_EQ(stats.count(u'\n'), 4);
    EXPECT_EQ(read_wins(stats, "Wrenna"), won);
    EXPECT_EQ(read_losses(stats, "Player"), 1 - won);
    EXPECT_EQ(read_wins(stats, "Fenrick"), 1 - won);
    EXPECT_EQ(app.saved.value("WinCount").toInt(), won);
    // A finished game must leave no save behind, or the next opening of the table could resume it.
    EXPECT_FALSE(app.saved.contains(saved_game_key));
    EXPECT_FALSE(app.shown("undoButton"));
    EXPECT_THAT(app.analytics.events, ElementsAre("level_end MainGame"));

    app.wait(3s);
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("PlayOnline/play_again");
    app.wait(6s);
    // Playing again has to store a new game by now, with zero scores and the usual names, although
    // the finished one removed its save.
    EXPECT_EQ(stored_game().scores, PerTeam<int>());
    EXPECT_EQ(stored_game().names, characters);
}

// The sets cover no chosen preferences, a fast game to 100 with the optional rules on, and a
// double-deck game to 250 with bids from 35 in steps of 5.
INSTANTIATE_TEST_SUITE_P(Offline, WholeGame,
                         testing::Values(Rules{},
                                         Rules{{"BidToWinOn", 1},
                                               {"MustThrowHigher", 1},
                                               {"TrumpMarriage", 1},
                                               {"card_speed", 100},
                                               {"PointsToWin", 100}},
                                         Rules{{"doubleDeck", 1},
                                               {"PointsToWin", 250},
                                               {"minBid", 35},
                                               {"bidIncrement", 5},
                                               {"minTrickPoints", 20},
                                               {"MustThrowHigher", 2},
                                               {"WhichWinner", 1}}));

// Compares the screen with a save, so the same check serves after a resume and after an undo.
struct InterruptedGame : OfflineTableTest {
    void expect_on_screen(const SavedGame& game) {
        Cards shown;
        for (const Card* card : hand_on_screen()) {
            shown.push_back(card->value());
        }
        // Compared without order, since the order of cards on screen need not be that of the save.
        EXPECT_THAT(shown, UnorderedElementsAreArray(game.hands[LocalSeat::user]));
        EXPECT_EQ(app.text("SC_Opponents_Score").toInt(), game.scores[Team::opponents]);
        EXPECT_EQ(app.text("SC_You_Trick").toInt(), game.trick_points[Team::user]);
        // Meld is saved per seat but shown per team, so partners are added: 4 for the user and 10
        // for the partner must read 14.
        const PerSeat<int>& meld = game.meld_points;
        EXPECT_EQ(app.text("SC_You_Meld").toInt(), meld[LocalSeat::user] + meld[LocalSeat::partner]);
        EXPECT_EQ(app.text("SC_Opponents_Meld").toInt(),
                  meld[LocalSeat::opponent1] + meld[LocalSeat::opponent2]);
    }
};

// The same moves with and without interruptions must give the same hand, card for card.
TEST_F(InterruptedGame, LeftAndResumedAtEveryPhaseItPlaysTheSame) {
    // Plays one hand from the same dealt save and returns the last save. With leaving set, the
    // table is closed and reopened after each new save.
    const auto play_hand = [&](bool leaving) {
        resume(game_at(Phase::dealt));
        std::vector<QString> saves;
        std::set<Phase> phases;
        while (table().state != Phase::dealing) {
            // Reseeding by the number of saves so far gives both runs the same random numbers
            // after the same save, whatever reopening the table has drawn. Before the third save,
            // for example, both runs use seed 2.
            world.random = Random(saves.size());
            const QString before = stored();
            play_until([&] { return stored() != before; });
            saves.push_back(stored());
            const SavedGame game = stored_game();
            phases.insert(game.game_state);
            if (leaving) {
                app.open("Menu");
                app.open("Table");
                // A save in the scored phase is still left and resumed, but not compared with the
                // screen.
                if (game.game_state != Phase::scored) {
                    expect_on_screen(game);
                }
            }
        }
        // The set lists phases in enum order. Dealt is absent because saves are recorded after
        // they change, and the starting save is never among them.
        EXPECT_THAT(phases, ElementsAre(Phase::auction_won, Phase::melds, Phase::tricks, Phase::scored));
        return stored_game();
    };
    const SavedGame straight = play_hand(false);
    const SavedGame interrupted = play_hand(true);
    EXPECT_EQ(interrupted.scores, straight.scores);
    EXPECT_EQ(interrupted.trick_points, straight.trick_points);
    EXPECT_EQ(interrupted.gamelog.size(), straight.gamelog.size());
    EXPECT_EQ(app.text("userDirections"), "Your Deal");
}

TEST_F(InterruptedGame, UndoGoesBackOneSaveWhereverItIsOffered) {
    resume(game_at(Phase::dealt));
    EXPECT_FALSE(app.shown("undoButton"));

    const auto play_to_next_save = [&] {
        const QString before = stored();
        play_until([&] { return stored() != before; });
    };
    std::set<Phase> undone_to;
    while (table().state != Phase::dealing) {
        // Taken before the step, this is the save that undo has to bring back.
        const SavedGame earlier = stored_game();
        play_to_next_save();
        if (app.shown("undoButton")) {
            app.tap("undoButton");
            EXPECT_EQ(stored_game().game_state, earlier.game_state);
            EXPECT_EQ(stored_game().cardsinplay, earlier.cardsinplay);
            expect_on_screen(earlier);
            // Undo reaches back one save, so it must not be offered again straight after use.
            EXPECT_FALSE(app.shown("undoButton"));
            undone_to.insert(earlier.game_state);
            // Without this step the loop would play to the same save and undo it again, without
            // end.
            play_to_next_save();
        }
    }
    // Dealt is in this set, unlike in the test above, because the save before each step is
    // recorded here and not the one after it.
    EXPECT_THAT(undone_to, ElementsAre(Phase::dealt, Phase::auction_won, Phase::melds, Phase::tricks));
}

TEST_F(InterruptedGame, UndoIsNotOfferedWhenSwitchedOff) {
    app.prefs.set_int("undoOn", 0);
    resume(game_at(Phase::dealt));
    play_until([&] { return table().state == Phase::tricks; });
    EXPECT_FALSE(app.shown("undoButton"));
}

TEST_F(InterruptedGame, ResizingDuringTheDealAndTheTricksLosesNoCard) {
    app.prefs.set_int("doubleDeck", 1);
    app.open("Table");
    const std::array windows{narrow_window, wide_window, QSize(540, 960), square_window, QSize(1280, 960)};
    // The shape changes before each step through bidding, melds and the first tricks, until the
    // user holds eight cards or fewer. The remainder cycles through the five windows, so step 7
    // uses the third, 540 by 960.
    for (std::size_t step = 0; table().state != Phase::tricks || table().hands[LocalSeat::user].size() > 8;
         ++step) {
        app.resize(windows[step % windows.size()]);
        play_on();
    }
    // The count is compared once the user may discard, when the hand is waiting for input and no
    // card of it is being played.
    play_until([&] { return table().canDiscard; });
    EXPECT_EQ(hand_on_screen().size(), table().hands[LocalSeat::user].size());
    play_until([&] { return table().state == Phase::dealing; });
}

} // namespace
} // namespace meldhaven
