// The real service on loopback, with every client of many tables polling while other people log in.
#include "percentile.h"
#include "service/service.h"
#include "service/wire/rules_text.h"
#include "service_process/service_process.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace meldhaven {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// With 40 polls a client keeps this up for about 18 seconds, 40 times 450 ms, which also sets how
// long the log-ins go on.
constexpr auto polling_interval = 450ms;
constexpr int polls_per_client = 40;
constexpr int polls_per_pulse = 13;
constexpr int people_logging_in = 4;
const QString salt = u"bench-salt"_s;

struct Client {
    int user_id = 0;
    int game_id = 0;
    std::vector<Milliseconds> reply_times;
    int failures = 0;
};

Payload account(int number) {
    return Payload()
        .add("version", 12)
        .add("email", u"player%1@example.org"_s.arg(number))
        .add("password", "password")
        .add("display_name", "Player")
        .add("avatar_id", 1);
}

/// Made without the program and with cheap hashes, since these accounts never log in.
std::vector<Client> sign_up(const QString& data_dir, int count) {
    service::Service core({.salt = salt, .data_dir = data_dir, .cheap_passwords = true});
    std::vector<Client> clients;
    // Numbers start at 1 because account 0 belongs to the people logging in, and service_load
    // makes it through the program.
    for (int number = 1; number <= count; ++number) {
        const QString target = u"/apps/new_user.php"_s + signed_query(account(number).text(), salt);
        const service::Reply reply = core.handle({target.toUtf8()}, QDateTime::currentDateTimeUtc());
        clients.push_back({Common::get_xml_int(QString::fromUtf8(reply.body), "user_id")});
    }
    return clients;
}

void start_games(const ServiceProcess& program, std::vector<Client>& clients) {
    // Takes the clients in blocks of seat_count, the first of each block being the host. The
    // length must be a multiple of seat_count, which service_load sees to, or the inner loop would
    // run past the end.
    for (auto host = clients.begin(); host != clients.end(); host += seat_count) {
        const QString request = Payload().add("version", 12).add("user_id", host->user_id).text() +
                                service::rules_text(GameRules());
        const QString game =
            QString::fromUtf8(program.get(u"/apps/new_game.php"_s + signed_query(request, salt)).body);
        for (auto client = host; client != host + seat_count; ++client) {
            client->game_id = Common::get_xml_int(game, "game_id");
            program.ask("join_game.php", Payload()
                                             .add("version", 12)
                                             .add("game_code", Common::get_xml_data(game, "game_code"))
                                             .add("user_id", client->user_id));
        }
        program.ask("start_game.php", Payload().add("game_id", host->game_id));
    }
}

/// Times each poll from when it was due, so that a stall also counts against the polls that it held up.
void keep_polling(const ServiceProcess& program, Client& client, Clock::time_point due) {
    const Payload asker = Payload().add("g", client.game_id).add("u", client.user_id);
    int last_event = 0;
    // The due time moves on by a fixed step, however late the reply. If the poll due at 0 ms is
    // answered at 1000 ms, the one due at 450 ms goes out right after, and a reply 10 ms later
    // counts as 560 ms.
    for (int poll = 0; poll < polls_per_client; ++poll, due += polling_interval) {
        std::this_thread::sleep_until(due);
        const QString reply = program.ask("m_check_in.php", Payload(asker).add("m", last_event));
        client.reply_times.emplace_back(Clock::now() - due);
        client.failures += Common::get_xml_int(reply, "e") != 0;
        last_event = std::max(last_event, Common::get_xml_int(reply, "mid"));
        // Adding the user id spreads the pulses, so that clients do not all send them on the same
        // poll. They come after the reply time is taken, but can make the next poll late.
        if ((poll + client.user_id) % polls_per_pulse == 0) {
            program.ask("second_pulse.php", asker);
            // Chat stands in for moves: it gives the other three an event to fetch.
            program.ask(
                "send_chat.php",
                Payload().add("game_id", client.game_id).add("user_id", client.user_id).add("chat", "Hi"));
        }
    }
}

/// Returns how many log-ins succeeded meanwhile.
int run_load(const ServiceProcess& program, std::vector<Client>& clients) {
    std::atomic<int> logins = 0;
    {
        // Declared before the pollers, so destroyed after them: the pollers are joined first, and
        // only then are the visitors told to stop and joined. Log-ins thus go on for as long as
        // anyone polls.
        std::vector<std::jthread> visitors;
        visitors.reserve(people_logging_in);
        for (int visitor = 0; visitor < people_logging_in; ++visitor)
            visitors.emplace_back([&](const std::stop_token& stop) {
                while (!stop.stop_requested())
                    logins += Common::get_xml_int(program.ask("login.php", account(0)), "error") == 0;
            });

        const Clock::time_point start = Clock::now() + 1s;
        // Spreads the first polls evenly over one interval. With 1000 clients they fall 0.45 ms
        // apart, and the size of pollers before each addition is the new one's place in line.
        const auto spacing = Clock::duration(polling_interval) / std::ssize(clients);
        std::vector<std::jthread> pollers;
        pollers.reserve(clients.size());
        // Each poller writes to its own Client, so these need no lock. The references hold because
        // the threads are joined before this function returns.
        for (Client& client : clients)
            pollers.emplace_back(keep_polling, std::cref(program), std::ref(client),
                                 start + spacing * std::ssize(pollers));
    }
    return logins;
}

void service_load(benchmark::State& state) {
    const QTemporaryDir folder;
    // The accounts are written before the program starts on the same folder, and sign_up's own
    // service is gone by then.
    std::vector<Client> clients = sign_up(folder.path(), static_cast<int>(state.range(0)) * seat_count);
    const ServiceProcess program(folder.path(), salt);
    program.ask("new_user.php", account(0));
    start_games(program, clients);

    for ([[maybe_unused]] const auto iteration : state)
        state.counters["logins"] = run_load(program, clients);

    std::vector<Milliseconds> times;
    for (const Client& client : clients) {
        times.insert(times.end(), client.reply_times.begin(), client.reply_times.end());
        state.counters["failed"] += client.failures;
    }
    state.counters["polls"] = static_cast<double>(times.size());
    state.counters["median_ms"] = median(times).count();
    state.counters["p99_ms"] = percentile(times, 99).count();
    state.counters["max_ms"] = std::ranges::max(times).count();
}

// A second iteration would add its reply times to those of the first. Real time counts here, since
// the work is done in other threads and another process.
BENCHMARK(service_load)->ArgName("tables")->Arg(250)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace meldhaven
