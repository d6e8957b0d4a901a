#include "offline/game/maingame.h"
#include "percentile.h"
#include "platform/scene/stage.h"
#include "probe/scenarios.h"
#include "probe/timing.h"
#include "rules/deal.h"
#include "ui/rule_settings.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

const PerSeat<QString> characters{{u""_s, u"Quenby"_s, u"Wrenna"_s, u"Fenrick"_s}};
constexpr int long_log_rows = 750;

const OfflineState& table_of(const Driver& app) {
    return dynamic_cast<maingame&>(*app.stage().controller()).state();
}

void linger_on_menu(Driver& app) {
    app.open(u"Menu"_s);
    app.stage().show();
    app.wait(1s);
}

/// The user is to lead the first trick. Every row of the log shows a trick's four cards.
SavedGame game_with_long_log() {
    const Cards& cards = deck(true);
    const GameLogClass row{.user_id = seat_number(LocalSeat::partner),
                           .log_text = u"Quenby won the trick for 3 points."_s,
                           .cards = {cards[3], cards[9], cards[14], cards[19]}};
    return {.game_state = Phase::tricks,
            .names = characters,
            .high_bidder = LocalSeat::user,
            .current_bid = 50,
            .trump = Suit::Hearts,
            .trick_starter = LocalSeat::user,
            .hands = deal_hands(cards, LocalSeat::opponent2, true),
            .cardsinplay = cards,
            .gamelog = std::vector(long_log_rows, row)};
}

/// The table must be ready for the user's lead by the time of its first frame.
Cost cost_of_restoring(Driver& app, const std::function<void()>& load) {
    const Cost cost = cost_until_shown(app.stage(), load);
    if (!table_of(app).canDiscard || std::ssize(table_of(app).hands[LocalSeat::user]) != hand_size(true)) {
        throw DriverError(u"the long game was not restored"_s);
    }
    return cost;
}

/// All that the main thread does from one frame to the next counts, the game's own steps included. Where it
/// also does the drawing, as in software, the figure is given without that too.
QJsonObject work_per_frame(Driver& app, const std::function<bool()>& done) {
    std::vector<double> frames;
    std::vector<double> without_drawing;
    double last = thread_cpu_ms();
    double drawing = 0;
    const QObject watcher;
    const auto on_main_thread = [&](void (QQuickWindow::*signal)(), const std::function<void()>& note) {
        const auto call = [note] {
            if (QThread::currentThread() == qApp->thread()) {
                note();
            }
        };
        QObject::connect(&app.stage(), signal, &watcher, call, Qt::DirectConnection);
    };
    on_main_thread(&Stage::beforeRendering, [&] { drawing -= thread_cpu_ms(); });
    on_main_thread(&Stage::afterRendering, [&] { drawing += thread_cpu_ms(); });
    on_main_thread(&Stage::afterAnimating, [&] {
        if (const double now = thread_cpu_ms(); !done()) {
            frames.push_back(now - std::exchange(last, now));
            without_drawing.push_back(frames.back() - std::exchange(drawing, 0));
        }
    });
    if (!app.wait_until(done)) {
        throw DriverError(u"the table is stuck"_s);
    }
    return {{u"frames"_s, static_cast<int>(frames.size())},
            {u"frame_median_ms"_s, median(frames)},
            {u"frame_p99_ms"_s, percentile(frames, 99)},
            {u"frame_max_ms"_s, std::ranges::max(frames)},
            {u"frame_p99_without_drawing_ms"_s, percentile(without_drawing, 99)}};
}

} // namespace

void store_new_game(Preferences& prefs) {
    set_defaults(prefs);
    store_rule(prefs, with_deck({}, true), Rule::deck);
    prefs.set_string(saved_game_key, write_game_start(characters));
}

QJsonObject deal(Driver& app) {
    store_new_game(app.stage().platform().preferences);
    linger_on_menu(app);
    cost_until_shown(app.stage(), [&] { app.open(u"Table"_s); });

    // The hands are sorted and the game is saved after the last card, so the deal lasts until the auction.
    const SceneObject& directions = app.stage().scene()->root->find("userDirections");
    const auto bidding = [&] { return directions.text().endsWith(u"Bid..."); };

    const QJsonObject figures = work_per_frame(app, bidding);
    app.wait_for(u"BidWidget"_s);
    return figures;
}

QJsonObject long_game(Driver& app) {
    Preferences& prefs = app.stage().platform().preferences;
    store_new_game(prefs);
    prefs.set_string(saved_game_key, write_saved_game(game_with_long_log()));
    linger_on_menu(app);

    QJsonObject figures;
    cost_of_restoring(app, [&] { app.open(u"Table"_s); }).add_to(figures, u"resume"_s);
    app.tap(u"Card_%1"_s.arg(table_of(app).hands[LocalSeat::user].back().id));
    app.wait_for(u"undoButton"_s);
    cost_of_restoring(app, [&] { app.tap(u"undoButton"_s); }).add_to(figures, u"undo"_s);
    cost_until_shown(app.stage(), [&] { app.tap(u"GameLogButton"_s); }).add_to(figures, u"open_log"_s);
    return figures;
}

} // namespace meldhaven
