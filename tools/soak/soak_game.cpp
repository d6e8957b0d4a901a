/*
 * Plays one whole game between simulated clients that share a World, in simulated time, and judges
 * how it went. The constructor draws a plan from the seed, logs in a client for each planned
 * person and hands the game over to them. Then play() moves the clock on and steps the clients in
 * turn, and result() compares what their witnesses recorded, so the three must run in that order.
 * The plan, the players and the network faults draw on the same random source, so a change in the
 * order of construction or stepping changes the game that a seed gives.
 */
#include "soak/soak_game.h"

#include "online/online_game.h"
#include "soak/auto_player.h"
#include "soak/game_plan.h"
#include "soak/hand_over.h"
#include "soak/witness.h"
#include "support/test_app.h"

#include <list>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The world's clock and the played time move on by this same step. Planned times are met at the
// first step that reaches them: an arrival at 0.25 s happens at 0.3 s.
constexpr Seconds tick = 100ms;
/// Every stall ends in a fatal end long before this; it only bounds a game whose scores never rise.
constexpr Seconds longest_game = 48h;
constexpr std::array names{"Ann", "Bartholomew", "Cleo", "Dorothea"};

// One person with their app, automatic player and witness. Status only moves forward, from
// on_the_way to playing to gone. The player is built from the app and the plan's habits, so both
// must stay declared above it.
struct Client {
    enum class Status { on_the_way, playing, gone };

    Client(World& world, ServerSeat own_seat, const PersonPlan& own_plan)
        : seat(own_seat), plan(own_plan), app(world), player(app, plan.habits, world.random.next()) {}

    // Ends the waiting in play(), while has_finished() is the stricter test that result() uses: it
    // also asks for winners and no failure. A client without a table yet is not done.
    bool is_done() const {
        return status == Status::gone || (table_of(app) && table_of(app)->state.game_over);
    }
    bool has_finished() const {
        return table_of(app) && table_of(app)->end.winners() && !table_of(app)->state.failed;
    }
    void step(Seconds now);
    QString describe() const;

    const ServerSeat seat;
    const PersonPlan plan;
    TestApp app;
    AutoPlayer player;
    Witness witness;
    Status status = Status::on_the_way;
};

void Client::step(Seconds now) {
    // Opening the scene has to come before the witness looks, because the table is dereferenced
    // there without a check. A client that arrives goes on to be watched and stepped in the same
    // tick.
    if (status == Status::on_the_way && now >= plan.arrival) {
        app.open(u"OnlineGame"_s);
        status = Status::playing;
    }
    if (status != Status::playing) {
        return;
    }
    // Looking comes before moving or departing, so the record of somebody who goes away still
    // includes what their table showed at that moment.
    witness.look_at(*table_of(app));
    // Once the game is over for a client, a planned departure no longer takes place, and the
    // client is judged as one who stayed.
    if (!plan.departure || now < plan.departure->time || is_done()) {
        player.step();
        return;
    }
    status = Status::gone;
    if (plan.departure->way == Departure::Way::leaves) {
        player.leave();
    } else {
        // The other way to go: the connection drops and the player never says that it is leaving.
        app.network.connected = false;
    }
}

QString Client::describe() const {
    QString text = u"\n--- seat %1%2 %3\n%4\n"_s.arg(QString::number(seat_number(seat)),
                                                     status == Status::gone ? u" (went away)" : u"",
                                                     witness.fault(), witness.record().join(u'\n'));
    if (const online::OnlineGame* table = table_of(app); table && status != Status::gone) {
        // The list must hold as many lines as last() is asked for, hence the smaller of ten and
        // its size.
        text += table->state.game_log +
                app.device.log_lines.last(std::min<qsizetype>(10, app.device.log_lines.size())).join(u'\n');
    }
    return text;
}

class SoakGame {
public:
    SoakGame(quint64 seed, bool faults);
    void play();
    SoakResult result();

private:
    bool agrees_with_service(const online::OnlineState& state);
    bool has_diverged();
    QString summary() const;

    // Declared first because plan_ draws from its random source and the clients are built on it.
    // Members are destroyed in reverse order, so it also outlives them.
    World world_;
    const GamePlan plan_;
    // A list keeps its elements in place as it grows; the constructor collects pointers to the
    // apps while it is still adding clients.
    std::list<Client> clients_;
    Seconds played_ = 0s;
};

SoakGame::SoakGame(quint64 seed, bool faults) : world_(seed), plan_(make_game_plan(world_.random, faults)) {
    PerServerSeat<TestApp*> apps;
    for (const ServerSeat seat : all_server_seats) {
        if (const auto& person = plan_.people[seat]) {
            apps[seat] = &clients_.emplace_back(world_, seat, *person).app;
            apps[seat]->log_in_as(QString::fromUtf8(names[seat_number(seat) - 1]));
        }
    }
    hand_over_game(world_, apps, plan_.rules);
    for (Client& client : clients_) {
        client.app.prefs.set_float("polling_interval", client.plan.polling_interval.count());
        client.app.network.recording = false;
        // Faults are switched on only now, so that logging in and handing over run without them.
        // The callback holds `this`, so the game must stay where it was built.
        if (faults) {
            client.app.network.plan = [this](const SentRequest&) { return faulty_journey(world_.random); };
        }
    }
}

void SoakGame::play() {
    for (; played_ < longest_game && !std::ranges::all_of(clients_, &Client::is_done); played_ += tick) {
        world_.clock.advance(tick);
        for (Client& client : clients_) {
            client.step(played_);
        }
    }
    // The last client to finish has not been looked at since.
    for (Client& client : clients_) {
        client.step(played_);
    }
}

// The client's scores are kept by its own teams, so team1() is used to find which of them the
// service calls team 1.
bool SoakGame::agrees_with_service(const online::OnlineState& state) {
    const Reply game{.text = world_.ask(u"get_game.php"_s, Payload().add("game_id", state.game_id))};
    return game.number("team1_score") == state.scores[state.team1()] &&
           game.number("team2_score") == state.scores[other_team(state.team1())];
}

// The longest record is the yardstick, so there must be at least one client. Every record must
// match its beginning: with a longest of 9 lines, somebody who left after 2 hands must have those
// same first 2. A client that finished must have all 9 and the service's scores too.
bool SoakGame::has_diverged() {
    const auto length = [](const Client& client) { return client.witness.record().size(); };
    const QStringList& longest = std::ranges::max_element(clients_, {}, length)->witness.record();
    return std::ranges::any_of(clients_, [&](const Client& client) {
        return !client.witness.fault().isEmpty() ||
               client.witness.record() != longest.first(length(client)) ||
               (client.has_finished() &&
                (length(client) != longest.size() || !agrees_with_service(table_of(client.app)->state)));
    });
}

QString SoakGame::summary() const {
    qsizetype lines = 0;
    qsizetype resyncs = 0;
    for (const Client& client : clients_) {
        lines = std::max(lines, client.witness.record().size());
        resyncs += client.app.device.log_lines.count(u"Syncing..."_s);
    }
    return u"%1 deck, people %2, gone %3, hands %4, resyncs %5, seconds %6"_s
        .arg(plan_.rules.double_deck ? u"double" : u"single")
        .arg(clients_.size())
        .arg(std::ranges::count(clients_, Client::Status::gone, &Client::status))
        .arg(std::max<qsizetype>(0, lines - 1))
        .arg(resyncs)
        .arg(std::lround(played_ / 1s));
}

SoakResult SoakGame::result() {
    SoakResult result{.finished = std::ranges::all_of(clients_,
                                                      [](const Client& client) {
                                                          return client.status == Client::Status::gone ||
                                                                 client.has_finished();
                                                      }),
                      .diverged = has_diverged(),
                      .report = summary()};
    // Divergence takes precedence in the label when the game is also unfinished.
    if (!result.finished || result.diverged) {
        result.report += result.diverged ? u" DIVERGED"_s : u" NOT FINISHED"_s;
        for (const Client& client : clients_) {
            result.report += client.describe();
        }
    }
    return result;
}

} // namespace

SoakResult play_soak_game(quint64 seed, bool faults) {
    try {
        SoakGame game(seed, faults);
        game.play();
        return game.result();
    } catch (const std::exception& fault) {
        // Both flags keep their default of false, so the failure shows as a game that did not
        // finish, with the reason in the report.
        return {.report = u"NOT FINISHED: "_s + QString::fromUtf8(fault.what())};
    }
}

} // namespace meldhaven
