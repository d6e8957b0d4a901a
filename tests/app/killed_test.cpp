// A real process is killed in the middle of an offline game, again and again. It is meldhaven-drive, since
// meldhaven takes taps from a display only; the two share their scenes and their preference file.
#include "app/chance.h"
#include "desktop/programs.h"
#include "offline/game/saved_game.h"
#include "platform/desktop/preference_file.h"

#include <QTemporaryDir>

namespace meldhaven {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each life is one process, and all lives share one data directory, so lives 2 to 4 resume the
// game that the kill before them left behind.
constexpr int lives = 4;
constexpr int most_moves_in_a_life = 25;
/// The kill falls somewhere among these steps, which the program runs without being waited for.
constexpr int unwatched_steps = 12;

// An answer that is not valid JSON gives a null document, whose members read as undefined, so
// callers get empty texts and lists instead of an error.
QJsonDocument json(const std::string& answer) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer));
}

/// What one look at the table shows.
struct Sight {
    explicit Sight(Drive& drive) {
        for (const QJsonValue object : json(drive.ask("look"))[u"objects"].toArray()) {
            const QString path = object[u"path"].toString();
            const QString name = path.section(u'/', -1);
            texts[name] = object[u"text"].toString();
            if (path.contains("PlayerHandArea/") && name.startsWith("Card_")) {
                hand.append(name);
                if (object[u"enabled"].toBool()) {
                    playable.append(name);
                }
            }
        }
    }

    // Keyed by the last part of the path alone, so of two objects with the same name the later one
    // wins.
    QHash<QString, QString> texts;
    QStringList hand;
    QStringList playable;
};

struct Killed : testing::TestWithParam<int> {
    // The order matters: a button from the list goes before anything else, then the passing of
    // cards when the directions ask for it, and only then a card. With no playable card the tap
    // goes to SC_Meld.
    QString next_tap(const Sight& sight) {
        for (const char* button : {"dismiss", "Player_Pass", "Hearts", "play_again"}) {
            if (sight.texts.contains(button)) {
                return button;
            }
        }
        const QString directions = sight.texts["userDirections"];
        if (directions == "Click on pass cards") {
            return "PassCardsButton";
        }
        return sight.playable.isEmpty() ? "SC_Meld" : any_of(random, sight.playable);
    }

    void play_for_a_while(Drive& drive) {
        // The upper bound of range is exclusive, as any_of relies on too, so a life has 1 to 24
        // moves here. Each move takes a fresh look at the table.
        for (int moves = random.range(1, most_moves_in_a_life); moves > 0; --moves) {
            drive.ask("tap " + next_tap(Sight(drive)));
            drive.run({"wait 5"});
        }
    }

    /// Gives the last game that the program was seen to have saved.
    QString kill_in_mid_play(Drive& drive) {
        // The target is chosen once, so all 12 rounds tap the same name, whatever the table shows
        // by then.
        const QByteArray step = "tap " + next_tap(Sight(drive)).toUtf8() + "\nwait 1\n";
        QString seen = json(drive.ask("get current_game"))[u"value"].toString();
        drive.write((step + "get current_game\n").repeated(unwatched_steps));
        // Each round asks for three answers, to tap, wait and get, which makes 36. Reading 1 to 35
        // of them leaves at least the last one unread when the kill comes.
        for (int answers = random.range(1, 3 * unwatched_steps); answers > 0; --answers) {
            // An answer without a text value keeps the game seen before it.
            seen = json(drive.answer())[u"value"].toString(seen);
        }
        drive.kill();
        drive.waitForFinished();
        // The pipe may still hold answers written before the kill. They count as seen too, so they
        // are drained; a last line without its end is left alone.
        while (drive.canReadLine()) {
            seen = json(drive.answer())[u"value"].toString(seen);
        }
        return seen;
    }

    // Reads the file in the test's own process after the program has ended, so it finds only what
    // had been stored by then. If no game can be read, value() throws and the test fails.
    SavedGame game_on_disk() {
        FakeDevice device;
        const QString text = PreferenceFile(folder.path(), device).load()[saved_game_key].toString();
        EXPECT_THAT(device.log_lines, testing::IsEmpty());
        return read_saved_game(text, false).value();
    }

    static void expect_table_shows(Drive& drive, const SavedGame& game) {
        const Sight sight(drive);
        QStringList hand;
        for (const CardValue card : game.hands[LocalSeat::user]) {
            hand.append(u"Card_%1"_s.arg(card.id));
        }
        EXPECT_THAT(sight.hand, testing::UnorderedElementsAreArray(hand));
        EXPECT_EQ(sight.texts["SC_You_Score"], QString::number(game.scores[Team::user]));
        EXPECT_EQ(sight.texts["SC_You"], "You & Wrenna");
    }

    // Must stay above settings, whose initializer takes the folder's path, since members are
    // initialized in the order of declaration.
    const QTemporaryDir folder;
    const QStringList settings{"MELDHAVEN_DATA_DIR=" + folder.path()};
    Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Killed, TheGameResumesAtTheLastSavedPhase) {
    // The program takes one command per line, so a newline within the saved game would cut the set
    // command in two.
    const QString characters = write_game_start({{"", "Quenby", "Wrenna", "Fenrick"}}).remove(u'\n');
    std::optional<SavedGame> saved;
    for (int life = 0; life < lives; ++life) {
        Drive drive(settings);
        drive.run({"open Menu"});
        if (saved) {
            drive.run({"tap resume"});
            expect_table_shows(drive, *saved);
        } else {
            // The game must outlast the test.
            drive.run({"set PointsToWin 1000", u"set current_game \"%1\""_s.arg(characters), "open Table",
                       "wait 10"});
        }
        play_for_a_while(drive);
        const SavedGame seen = read_saved_game(kill_in_mid_play(drive), false).value();
        EXPECT_THAT(drive.log(), Not(HasSubstr("cannot be")));

        // The log only grows, so it tells which of two saves is the later one.
        const std::size_t progress_before = saved ? saved->gamelog.size() : 0;
        saved = game_on_disk();
        // With 10 log entries before this life, 14 seen and 15 on disk pass, as the program may
        // save once more after its last answer that was read. Seeing 9 would mean that resuming
        // lost progress, and 13 on disk that a reported save was not kept.
        EXPECT_GE(seen.gamelog.size(), progress_before);
        EXPECT_GE(saved->gamelog.size(), seen.gamelog.size());
    }
    EXPECT_GT(saved->gamelog.size(), 1U) << "the game never got beyond the deal";
}

// Without MELDHAVEN_SEEDS this makes one test, for seed 1; "100-102" makes three. The seed ends
// the test's name, so a failure tells which one to replay.
INSTANTIATE_TEST_SUITE_P(AtRandomMoments, Killed, testing::ValuesIn(seeds(1)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace meldhaven
