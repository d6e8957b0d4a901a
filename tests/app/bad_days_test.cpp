// Every screen in the hands of a monkey, with damaged replies and preferences. The sanitizers find the
// crashes, the time limit the hangs, and the test program's main the Qt warnings.
//
//     MELDHAVEN_SEEDS=100-399 app_tests --gtest_filter='*BadDay*'
//     MELDHAVEN_SEEDS=217 MELDHAVEN_TRACE=1 app_tests --gtest_filter='*/Inbox_217'
#include "app/chance.h"
#include "app/mangle.h"
#include "app/monkey.h"
#include "foundation/game_stats.h"
#include "offline/game/saved_game.h"
#include "rules/deal.h"
#include "rules/rules_wire.h"
#include "soak/auto_player.h"
#include "soak/game_plan.h"
#include "soak/hand_over.h"
#include "support/online_games.h"
#include "support/testing.h"
#include "ui/account.h"
#include "ui/rule_settings.h"

#include <QRegularExpression>

#include <iostream>

namespace meldhaven {
namespace {

using testing::IsEmpty;

constexpr int steps_on_a_screen = 24;
constexpr int steps_at_a_table = 120;
/// How long the monkey may stay on other screens than the one that is being visited.
constexpr int steps_astray = 3;
/// In steps; about as long as a hand.
constexpr int longest_lull = 400;

struct Weather {
    bool bad_replies = false;
    bool bad_preferences = false;
};

/// Ann has friends, a blocked player, mail, and games in her calendar, so that no list is empty.
class BadDay : public testing::TestWithParam<std::tuple<QString, int>> {
protected:
    BadDay() {
        set_defaults(app.prefs);
        app.prefs.set_string(game_stats_key, save_losses(save_win({}, "Wrenna"), "Quenby"));
        app.prefs.save();
        sound_preferences = app.saved;
        const World::User me{.id = ann, .session_key = app.prefs.get_string("SK")};
        for (const World::User& other : {bob, cleo}) {
            world.ask("send_add_friend.php", from(me).add("friend_id", other.id));
            world.ask("send_add_friend.php", from(other).add("friend_id", ann));
        }
        world.ask("send_block_user.php", from(me).add("block_id", world.sign_up("Dan").id));
        schedule_game(me, bob, 5min);
        schedule_game(cleo, me, 48h);
        secrets = {password, me.session_key, world.settings.salt};
        app.network.recording = false;
        app.network.plan = [this](const SentRequest& sent) { return plan_journey(sent.endpoint); };
        app.gallery.next_pick = {.status = GalleryPicker::Pick::Status::loaded, .picture = photograph()};
    }

    void visit(Weather today) {
        weather = today;
        mangled_percent.clear();
        out_of_step = weather.bad_replies && happens(random, 40);
        const bool at_a_table = scene == "Table" || scene == "OnlineGame";
        for (int steps = at_a_table ? steps_at_a_table : steps_on_a_screen; steps > 0;) {
            arrive();
            for (int astray = 0; steps > 0 && astray < steps_astray; --steps) {
                trace(monkey.act());
                if (app.scene() != "OnlineGame") {
                    ann_player.reset();
                }
                let_the_others_act(at_a_table ? 0.5s : 0.1s);
                astray += app.scene() != scene;
            }
        }
        trace("look for the menu");
        EXPECT_TRUE(monkey.find_the_menu()) << "stuck on " << app.scene().toStdString();
        check_log();
    }

    const QString scene = std::get<0>(GetParam());

private:
    static Payload from(const World::User& user) {
        return Payload().add("user_id", user.id).add("sk", user.session_key);
    }

    static QImage photograph() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    }

    void schedule_game(const World::User& host, const World::User& guest, std::chrono::seconds from_now) {
        const QDateTime start = world.clock.utc_now().addSecs(from_now.count());
        Payload game = from(host).add("friend1", guest.id).add("friend2", -1).add("friend3", -1);
        game.add("year", start.date().year())
            .add("month", start.date().month())
            .add("day", start.date().day());
        game.add("hour", start.time().hour()).add("minute", start.time().minute()).add("repeat", 1);
        EXPECT_EQ(Common::get_xml_int(world.ask("send_scheduled_game.php", add_rules(game, {})), "error"), 0);
    }

    void trace(const QString& step) const {
        if (qEnvironmentVariableIsSet("MELDHAVEN_TRACE")) {
            std::cout << app.scene().toStdString() << ": " << step.left(1000).toStdString() << std::endl;
        }
    }

    /// Opens the scene with the preferences that the way there would have left.
    void arrive() {
        app.prefs = Preferences(sound_preferences, [](const QVariantMap&) {});
        if (scene == "Table" || scene == "Opponents" || scene == "Scoring" || scene == "Menu") {
            store_offline_game();
        } else if (scene == "OnlineGame") {
            start_online_game();
        } else if (scene == "PregameWaitingRoom") {
            choose_room();
        } else if (scene == "TableWaitingRoom") {
            app.prefs.set_int("TB_ID",
                              any_of(random, std::array{open_single_deck_table, open_double_deck_table}));
        }
        if (weather.bad_preferences) {
            trace(mangle_preferences(app.prefs, random).join(' '));
        }
        trace("open " + scene);
        app.open(scene);
        if (scene == "OnlineGame") {
            play_into_the_hand();
        }
    }

    /// Damage from the first reply on would keep the game from ever reaching its later phases.
    void play_into_the_hand() {
        ann_player.emplace(app);
        lull = true;
        for (int steps = happens(random, 30) ? 0 : random.range(0, longest_lull); steps > 0; --steps) {
            let_the_others_act(0.5s);
        }
        lull = false;
    }

    /// At any phase, and often a trick or two from the game's end.
    void store_offline_game() {
        const bool double_deck = happens(random, 30);
        Cards cards = deck(double_deck);
        random.shuffle(cards);
        SavedGame game{
            .game_state = any_of(random, std::array{Phase::dealing, Phase::dealt, Phase::auction_won,
                                                    Phase::melds, Phase::tricks, Phase::tricks}),
            .names = {{"", "Quenby", "Wrenna", "Fenrick"}},
            .high_bidder = any_of(random, all_seats),
            .current_bid = 21,
            .trump = any_of(random, all_suits),
            .trick_starter = any_of(random, all_seats),
            .scores = {{random.range(0, 200), random.range(0, 200)}},
            .hands = deal_hands(cards, LocalSeat::user, double_deck),
            .cardsinplay = cards,
            .gamelog = {{.user_id = 3, .log_text = "Wrenna has 4 meld points.", .cards = {cards[0]}}}};
        if (game.game_state == Phase::tricks) {
            for (Cards& hand : game.hands) {
                hand.resize(2);
            }
        }
        app.prefs.set_int("doubleDeck", double_deck);
        app.prefs.set_string(saved_game_key, write_saved_game(game));
    }

    /// Eve plays properly on a sound connection. Whoever has the first seat moves the robots.
    void start_online_game() {
        if (!eve) {
            eve.emplace(world).log_in_as("Eve");
            eve->network.recording = false;
        }
        PerServerSeat<TestApp*> seats{{&app, &*eve, nullptr, nullptr}};
        if (happens(random, 50)) {
            std::swap(seats[ServerSeat::first], seats[all_server_seats[1]]);
        }
        // The table that is still open must not act on the new game's behalf.
        app.open("HowToPlay");
        hand_over_game(world, seats,
                       {.double_deck = happens(random, 20), .points_to_win = 10, .min_bid = 10});
        if (happens(random, 50)) {
            app.prefs.set_string("game_code", "00000");
        }
        eve->open("OnlineGame");
        eve_player.emplace(*eve);
    }

    /// Ann hosts a new game, or is Bob's guest.
    void choose_room() {
        app.prefs.remove("game_id");
        app.prefs.remove("game_code");
        if (happens(random, 50)) {
            Payload game = from(bob).add("version", Common::Get_Version());
            store_game_to_join(
                app.prefs, Common::get_xml_data(world.ask("new_game.php", add_rules(game, {})), "game_code"));
        }
    }

    void let_the_others_act(Seconds longest) {
        for (std::optional<AutoPlayer>* player : {&ann_player, &eve_player}) {
            if (*player) {
                (*player)->step();
            }
        }
        // Eve walks out now and then, which hands her seat to a robot.
        if (eve_player && random.range(0, longest_lull) == 0) {
            eve_player.reset();
            eve->open("Menu");
        }
        app.wait(some_time(random, longest));
    }

    /// Some endpoints stay sound, or the app would never get past its first request.
    FakeNetwork::Journey plan_journey(const QString& endpoint) {
        if (!mangled_percent.contains(endpoint)) {
            mangled_percent[endpoint] = weather.bad_replies ? any_of(random, std::array{0, 10, 30, 80}) : 0;
            app.network.answer(endpoint, [this](const SentRequest& sent) { return answer(sent); });
        }
        return {.back = some_time(random, happens(random, 10) ? 2s : 0.05s),
                .reply_lost = weather.bad_replies && happens(random, 1)};
    }

    HttpReply answer(const SentRequest& sent) {
        HttpReply reply = app.network.ask_service(sent);
        if (out_of_step && !lull && happens(random, 90)) {
            reply.body.replace("<parity_matches>4", "<parity_matches>3");
        }
        if (const QString key = Common::get_xml_data(QString::fromUtf8(reply.body), "sk"); !key.isEmpty()) {
            secrets.append(key);
        }
        // Most polls bring no news, and damaging those would end a visit before anything has happened.
        const bool is_news = std::exchange(last_replies[sent.endpoint], reply.body) != reply.body;
        if (lull || !happens(random, mangled_percent.value(sent.endpoint)) ||
            !(is_news || happens(random, 5))) {
            return reply;
        }
        const HttpReply damaged = mangled(reply, random);
        trace(sent.endpoint + " answers " + damaged.failure + QString::fromUtf8(damaged.body));
        return damaged;
    }

    /// Unreadable input may end a step early. An error from the standard library means that a check is
    /// missing.
    void check_log() {
        QStringList log = std::exchange(app.device.log_lines, {});
        for (const QString& address : log.filter("?p=")) {
            log.append(QByteArray::fromBase64(address.section("?p=", 1).section('&', 0, 0).toLatin1()));
        }
        for (const QString& secret : secrets) {
            EXPECT_THAT(log.filter(secret), IsEmpty());
        }
        const QStringList early_ends = log.filter("a step ended early");
        const bool is_fine_day = !weather.bad_replies && !weather.bad_preferences;
        static const QRegularExpression library_error("optional|variant|std::|vector|array|map::|bad_");
        EXPECT_THAT(is_fine_day ? early_ends : early_ends.filter(library_error), IsEmpty());
    }

    World world{std::get<1>(GetParam()) * 1000ULL + qChecksum(scene.toUtf8()) % 1000};
    Random random{world.random.next()};
    TestApp app{world};
    const int ann = app.log_in_as("Ann");
    const QString password = "secret-Ann";
    const World::User bob = world.sign_up("Bob");
    const World::User cleo = world.sign_up("Cleo");
    std::optional<TestApp> eve;
    std::optional<AutoPlayer> eve_player;
    /// Makes Ann's moves at the online table, between the monkey's.
    std::optional<AutoPlayer> ann_player;
    Monkey monkey{app, random.next(), password};
    Weather weather;
    bool lull = false;
    /// The online table keeps hearing that its cards differ from the others', and so reloads them.
    bool out_of_step = false;
    QVariantMap sound_preferences;
    QStringList secrets;
    QHash<QString, int> mangled_percent;
    QHash<QString, QByteArray> last_replies;
};

TEST_P(BadDay, NothingBreaksAndTheMenuCanBeReached) {
    const int seed = std::get<1>(GetParam());
    visit({.bad_replies = seed % 4 != 0});
    visit({.bad_replies = seed % 2 != 0, .bad_preferences = true});
}

QStringList scene_names() {
    QStringList names;
    for (const SceneEntry& entry : all_scenes()) {
        names.append(entry.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BadDay,
                         testing::Combine(testing::ValuesIn(scene_names()), testing::ValuesIn(seeds(1))),
                         [](const auto& test) {
                             return std::get<0>(test.param).toStdString() + '_' +
                                    std::to_string(std::get<1>(test.param));
                         });

} // namespace
} // namespace meldhaven
