#include "percentile.h"
#include "platform/scene/stage.h"
#include "probe/scenarios.h"
#include "probe/timing.h"
#include "soak/hand_over.h"
#include "support/online_games.h"

#include <thread>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// A logged-in player in a shown window, who starts on the menu.
class Visitor {
public:
    Visitor() {
        app_.network.recording = false;
        app_.stage().set_animated(true);
        app_.stage().show();
        go_to(u"Menu"_s);
    }

    Cost go_to(const QString& scene) {
        prepare_for(scene);
        const Cost cost = cost_until_shown(app_.stage(), [&] { app_.open(scene); });
        // The service's replies come in, and are drawn.
        cost_until_shown(app_.stage(), [&] { app_.wait(0.2s); });
        if (app_.scene() != scene) {
            throw DriverError(u"%1 led on to %2"_s.arg(scene, app_.scene()));
        }
        return cost;
    }

private:
    /// Stores what the screen before it would.
    void prepare_for(const QString& scene) {
        store_new_game(app_.prefs);
        app_.prefs.set_int("TB_ID", open_double_deck_table);
        app_.prefs.remove("game_id");
        app_.prefs.remove("game_code");
        app_.prefs.set_int("User_ID", user_id_);
        app_.prefs.set_string("SK", session_key_);
        if (scene == u"TableWaitingRoom") {
            // The last visit's place in the queue must lapse, or the wait would end in a game with robots.
            app_.wait(60s);
        } else if (scene == u"OnlineGame") {
            // Under another name, since the service sends a player who has a game back to it.
            app_.log_in_as(u"Guest%1"_s.arg(++guests_));
            hand_over_game(world_, {{&app_}}, with_deck({}, true));
        }
    }

    World world_;
    TestApp app_{world_};
    const int user_id_ = app_.log_in_as(u"Ann"_s);
    const QString session_key_ = app_.prefs.get_string("SK");
    int guests_ = 0;
};

double heap_mb() {
    constexpr double bytes_per_mb = 1024 * 1024;
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytes_per_mb;
}

} // namespace

QJsonObject visit(const QString& scene) {
    constexpr int later_visits = 3;
    Visitor visitor;
    // The quickest player looks at the menu for this long, and the game makes use of it.
    std::this_thread::sleep_for(200ms);
    QJsonObject figures;
    visitor.go_to(scene).add_to(figures, u"first"_s);

    std::vector<Cost> later;
    for (int count = 0; count < later_visits; ++count) {
        visitor.go_to(u"Menu"_s);
        later.push_back(visitor.go_to(scene));
    }
    median(later).add_to(figures, u"later"_s);
    return figures;
}

QJsonObject tour() {
    constexpr int least_changes = 100;
    constexpr int warming_rounds = 2;
    const SceneList scenes = all_scenes();
    Visitor visitor;
    const auto go_round = [&] {
        for (const SceneEntry& entry : scenes) {
            visitor.go_to(entry.name);
        }
    };

    // The caches fill first. Whole rounds end on the same scene, so the two readings can be compared.
    for (int round = 0; round < warming_rounds; ++round) {
        go_round();
    }
    const double before = heap_mb();
    int changes = 0;
    for (; changes < least_changes; changes += static_cast<int>(scenes.size())) {
        go_round();
    }
    return {{u"changes"_s, changes}, {u"heap_mb"_s, before}, {u"growth_mb"_s, heap_mb() - before}};
}

} // namespace meldhaven
