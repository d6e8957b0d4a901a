// The game in its window: start-up, memory, stillness, scene changes and frames. Every figure comes from a
// fresh process. What needs a hand inside the game is played by meldhaven-probe.
#include "percentile.h"
#include "window_process.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace meldhaven {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString game = u"meldhaven"_s;
const QString empty_window = u"meldhaven-empty-window"_s;
const QString probe = u"meldhaven-probe"_s;

/// Long enough for what the game puts off until its first screen is up.
constexpr auto settling_time = 1500ms;

Figures start_up() {
    constexpr int starts = 7;
    std::map<std::string, std::vector<double>> samples;
    // In turns, so that whatever else the machine does weighs on both alike.
    for (int start = 0; start < starts; ++start) {
        for (const auto& [name, program] : {std::pair{"empty", empty_window}, {"menu", game}}) {
            WindowProcess process(program);
            samples[name + std::string("_ms")].push_back(process.wait_for_first_frame());
            samples[name + std::string("_cpu_ms")].push_back(process.cpu_ms());
        }
    }
    Figures figures;
    for (const auto& [name, values] : samples) {
        figures[name] = median(values);
    }
    figures["ratio"] = figures["menu_ms"] / figures["empty_ms"];
    figures["cpu_ratio"] = figures["menu_cpu_ms"] / figures["empty_cpu_ms"];
    return figures;
}

Figures stillness(WindowProcess& process) {
    constexpr auto watched = 2000ms;
    process.frames_during(settling_time);
    const double before = process.cpu_ms();
    const int frames = process.frames_during(watched);
    return {{"still_frames", frames},
            {"still_cpu_percent", 100 * (process.cpu_ms() - before) / watched.count()}};
}

Figures still_menu() {
    WindowProcess process(game);
    process.wait_for_first_frame();
    return stillness(process);
}

double memory_of_empty_window() {
    WindowProcess process(empty_window);
    process.wait_for_first_frame();
    process.frames_during(settling_time);
    return process.resident_mb();
}

/// The frames of the deal, and then the table as it waits for the player's bid.
Figures double_deck_table() {
    const double empty = memory_of_empty_window();
    WindowProcess process(probe, {u"deal"_s});
    Figures figures = process.figures();
    figures.merge(stillness(process));
    figures["empty_mb"] = empty;
    figures["above_empty_mb"] = process.resident_mb() - empty;
    return figures;
}

Figures long_game() {
    return WindowProcess(probe, {u"long-game"_s}).figures();
}

Figures memory_growth() {
    return WindowProcess(probe, {u"tour"_s}).figures();
}

/// Gives the worst, and prints a line for each scene. The probe knows the game's list, so a new scene cannot
/// be missed.
Figures scene_changes() {
    Figures worst;
    for (const auto& entry : WindowProcess(probe, {u"scenes"_s}).figures()) {
        std::fprintf(stderr, "%24s", entry.first.c_str());
        WindowProcess process(probe, {u"visit"_s, QString::fromStdString(entry.first)});
        for (const auto& [name, value] : process.figures()) {
            std::fprintf(stderr, "  %s=%-5.1f", name.c_str(), value);
            worst["worst_" + name] = std::max(worst["worst_" + name], value);
        }
        std::fputs("\n", stderr);
    }
    return worst;
}

void window(benchmark::State& state, Figures (*topic)()) {
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            const Figures figures = topic();
            state.counters.insert(figures.begin(), figures.end());
        } catch (const std::runtime_error& failure) {
            state.SkipWithError(failure.what());
            break;
        }
    }
}

void once(benchmark::internal::Benchmark* topic) {
    topic->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(window, start_up, start_up)->Apply(once);
BENCHMARK_CAPTURE(window, still_menu, still_menu)->Apply(once);
BENCHMARK_CAPTURE(window, double_deck_table, double_deck_table)->Apply(once);
BENCHMARK_CAPTURE(window, long_game, long_game)->Apply(once);
BENCHMARK_CAPTURE(window, scene_changes, scene_changes)->Apply(once);
BENCHMARK_CAPTURE(window, memory_growth, memory_growth)->Apply(once);

} // namespace
} // namespace meldhaven
