// meldhaven-soak: whole online games in virtual time, to find stalls and tables that drift apart.
#include "soak/soak_game.h"
#include "support/driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

using namespace meldhaven;
using namespace Qt::StringLiterals;

namespace {

/// Few enough to keep every core busy to the end, and enough to outweigh a process's start.
constexpr int largest_batch = 10;

// Describes the whole job as well as one batch of it.
struct Run {
    int games = 0;
    /// The first game's; each later game takes the next.
    quint64 seed = 0;
    bool faults = false;
};

// The two counts are independent, so a game that finished and diverged is in both. Games lost in a
// crashed batch are in neither.
struct Tally {
    int finished = 0;
    int diverged = 0;
};

// Plays one game after another on the calling thread. Unless verbose, only games that stalled or
// diverged are printed.
Tally play_here(const Run& run, bool verbose) {
    Tally tally;
    for (quint64 seed = run.seed; seed < run.seed + run.games; ++seed) {
        const SoakResult result = play_soak_game(seed, run.faults);
        tally.finished += result.finished;
        tally.diverged += result.diverged;
        if (verbose || !result.finished || result.diverged) {
            std::cout << "seed " << seed << ": " << result.report.toStdString() << std::endl;
        }
    }
    return tally;
}

/// Passes on what the process prints, but for its last line, which is added to the tally.
void play_batch(const Run& batch, bool verbose, Tally& tally, std::mutex& output) {
    // A single job makes the child play the games itself instead of starting processes of its own.
    QStringList arguments{u"--jobs=1"_s, u"--games=%1"_s.arg(batch.games), u"--seed=%1"_s.arg(batch.seed)};
    if (batch.faults) {
        arguments += u"--faults"_s;
    }
    if (verbose) {
        arguments += u"--verbose"_s;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Without a time limit, as a batch may run longer than the default wait.
    process.waitForFinished(-1);

    const std::string printed = process.readAllStandardOutput().toStdString();
    // Looks for the summary that main prints last: "games 10 finished 9 diverged 1" adds 9 and 1
    // to the tally.
    const std::size_t last_line = printed.rfind("games " + std::to_string(batch.games) + " finished ");
    // Taken only after the process has ended, so that batches run side by side while their output
    // and the shared tally stay in one piece.
    const std::scoped_lock lock(output);
    // Without a summary the position is npos, and everything printed is passed on.
    std::cout << printed.substr(0, last_line);
    Tally part;
    // An exit code of 1 is no crash: it only says that some game failed, and the summary already
    // counts that. After a crash nothing is added, so the total falls short and main reports
    // failure.
    if (last_line == std::string::npos || process.exitStatus() == QProcess::CrashExit ||
        std::sscanf(&printed[last_line], "games %*d finished %d diverged %d", &part.finished,
                    &part.diverged) != 2) {
        std::cout << "seed " << batch.seed << ": the " << batch.games << " games from here crashed\n";
    }
    std::cout.flush();
    tally.finished += part.finished;
    tally.diverged += part.diverged;
}

/// Scenes live on a program's main thread, so each core gets a process of its own.
Tally play_in_processes(const Run& run, int jobs, bool verbose) {
    // 1000 games on 8 jobs would be 125 each and are cut to 10; 20 games on 8 jobs make batches of
    // 2. jobs must be at least 1, which main ensures.
    const int batch_size = std::clamp(run.games / jobs, 1, largest_batch);
    Tally tally;
    std::mutex output;
    std::atomic next_game = 0;
    std::vector<std::jthread> workers;
    workers.reserve(jobs);
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            // Workers draw the next batch from the shared counter, so a slow batch holds up only
            // its own worker. 23 games on two jobs start at 0, 10 and 20, the last with 3 games.
            // Seeds follow from the start, so the split does not change which are played.
            for (int first = 0; (first = next_game.fetch_add(batch_size)) < run.games;) {
                const Run batch{std::min(batch_size, run.games - first), run.seed + first, run.faults};
                play_batch(batch, verbose, tally, output);
            }
        });
    }
    // Destroying the threads joins them, so the tally is complete before it is returned.
    workers.clear();
    return tally;
}

} // namespace

int main(int argc, char** argv) {
    use_no_display();
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(u"meldhaven.rules.debug=false"_s);

    const QCommandLineOption games(u"games"_s, u"How many games to play."_s, u"N"_s, u"10"_s);
    const QCommandLineOption seed(u"seed"_s, u"The first game's seed; the others count on from it."_s, u"S"_s,
                                  u"1"_s);
    const QCommandLineOption faults(u"faults"_s, u"Delay and lose messages, and let players leave."_s);
    const QCommandLineOption jobs(u"jobs"_s, u"How many processes to use; one a core unless given."_s, u"N"_s,
                                  QString::number(QThread::idealThreadCount()));
    const QCommandLineOption verbose(u"verbose"_s, u"Print a line for every game."_s);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({games, seed, faults, jobs, verbose});
    parser.process(application);

    bool is_seed = false;
    const Run run{parser.value(games).toInt(), parser.value(seed).toULongLong(&is_seed),
                  parser.isSet(faults)};
    // Never more processes than games. Zero games, or text that is not a number, gives 0 here and
    // ends in the help text.
    const int processes = std::min(parser.value(jobs).toInt(), run.games);
    if (!is_seed || processes < 1) {
        parser.showHelp(2);
    }

    const Tally tally = processes == 1 ? play_here(run, parser.isSet(verbose))
                                       : play_in_processes(run, processes, parser.isSet(verbose));
    // play_batch searches for this exact wording in a child's output, so the two have to change
    // together and nothing may be printed after it.
    std::cout << "games " << run.games << " finished " << tally.finished << " diverged " << tally.diverged
              << std::endl;
    return tally.finished == run.games && tally.diverged == 0 ? 0 : 1;
}
