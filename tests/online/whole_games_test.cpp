/*
 * Plays whole games from fixed seeds, with and without faults, and expects the clients to finish
 * without diverging. A seed must give the same report twice, or a failure could not be replayed,
 * and the witness that looks for faults is itself tested.
 */
#include "online_testing.h"
#include "soak/soak_game.h"
#include "soak/witness.h"

namespace meldhaven {
namespace {

struct Game {
    quint64 seed;
    bool faults;
};

struct WholeGame : testing::TestWithParam<Game> {};

TEST_P(WholeGame, EndsWithEveryClientAtTheSameTable) {
    const SoakResult result = play_soak_game(GetParam().seed, GetParam().faults);
    EXPECT_TRUE(result.finished && !result.diverged) << result.report.toStdString();
}

// In the games with faults, two or three of four people go away.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         testing::Values(Game{1, false}, Game{120, true}, Game{223, true}, Game{261, true}));

TEST(Soak, ASeedReplaysItsGame) {
    EXPECT_EQ(play_soak_game(10, true).report, play_soak_game(10, true).report);
}

TEST_F(OnlineTest, TheSoaksWitnessNoticesACardInTwoPlaces) {
    start(1);
    play_until([&] { return ann.is_asked_to_bid(); });
    // The card is copied and not moved, so both hands now hold it.
    ann.state().hands[LocalSeat::partner].push_back(ann.state().hands[LocalSeat::user].front());
    Witness witness;
    witness.look_at(ann.table());
    EXPECT_THAT(witness.fault().toStdString(), HasSubstr("is in 2 places"));
}

} // namespace
} // namespace meldhaven
