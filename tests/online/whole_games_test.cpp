#include "soak/soak_game.h"
#include "support/testing.h"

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

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(Game{1, false}, Game{2, true}));

} // namespace
} // namespace meldhaven
