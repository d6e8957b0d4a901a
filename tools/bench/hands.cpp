// Whole hands, from the shuffle through the auction to the score, with four computer seats on one core.
#include "foundation/random.h"
#include "self_play/self_play.h"

#include <benchmark/benchmark.h>

namespace meldhaven {
namespace {

void whole_hands(benchmark::State& state) {
    const GameRules rules = with_deck({}, state.range(0) != 0);
    const bool online = state.range(1) != 0;
    Random random(1);
    double surrendered = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const PlayedHand hand = play_hand(random_setup(rules, online, random));
        surrendered += hand.score.outcome == HandOutcome::surrendered ? 1 : 0;
    }
    state.counters["hands"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    // A surrendered hand has no tricks, so its share says how much of the rate is real play.
    state.counters["surrendered"] = {surrendered, benchmark::Counter::kAvgIterations};
}

BENCHMARK(whole_hands)
    ->ArgNames({"double_deck", "online"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace meldhaven
