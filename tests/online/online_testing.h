// People at one online table, against the service's core. Each plays by itself unless a test takes over.
#pragma once

#include "online/online_game.h"
#include "soak/auto_player.h"
#include "soak/hand_over.h"
#include "support/testing.h"

#include <deque>

namespace meldhaven {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Person : TestApp {
    Person(World& world, const QString& name) : TestApp(world), id(log_in_as(name)) {
        prefs.set_int("soundOn", 1);
    }

    online::OnlineGame& table() const { return *table_of(*this); }
    online::OnlineState& state() const { return table().state; }
    bool is_asked_to_bid() const { return table().view.bid_panel.BidWidget.shown(); }
    QString directions() const { return table().view.directions.userDirections.text(); }
    QStringList sent(const char* endpoint) const { return network.payloads(QString::fromUtf8(endpoint)); }
    /// The start of this person's payloads.
    QString ids() const {
        return u"<game_id>%1</game_id><user_id>%2</user_id>"_s.arg(state().game_id).arg(id);
    }

    /// The next requests to the endpoint take this journey.
    void divert(const QString& endpoint, int count, FakeNetwork::Journey journey) {
        network.plan = [=](const SentRequest& sent) mutable {
            return sent.endpoint == endpoint && count-- > 0 ? journey : FakeNetwork::Journey();
        };
    }

    /// The service's replies from the endpoint get another value for the tag.
    void falsify(const QString& endpoint, const QString& tag, const QString& value) {
        network.answer(endpoint, [=, this](const SentRequest& sent) {
            return HttpReply{.body =
                                 u"<%1>%2</%1>"_s.arg(tag, value).toUtf8() + network.ask_service(sent).body};
        });
    }

    const int id;
    std::optional<AutoPlayer> player{std::in_place, *this};
    bool plays = true;
};

struct OnlineTest : testing::Test {
    /// Ann hosts; the others follow in seat order, and robots take the rest. The tables are not opened yet.
    void seat(int count, const GameRules& rules = {}) {
        PerServerSeat<TestApp*> apps;
        for (int index = 0; index < count; ++index) {
            if (index > 0) {
                people.emplace_back(world, QStringList{"Bob", "Cleo", "Dan"}[index - 1]);
            }
            apps[all_server_seats[index]] = &people[index];
        }
        hand_over_game(world, apps, rules);
    }

    void open_tables() {
        for (Person& person : people) {
            person.open("OnlineGame");
        }
    }

    void start(int count, const GameRules& rules = {}) {
        seat(count, rules);
        open_tables();
    }

    /// Throws when it does not come about.
    void play_until(const std::function<bool()>& done, Seconds limit = 30min) {
        const auto step = [&] {
            if (done()) {
                return true;
            }
            for (Person& person : people) {
                if (person.plays) {
                    person.player->step();
                }
            }
            return done();
        };
        if (!ann.wait_until(step, limit, 50ms)) {
            throw DriverError(u"the game did not get there: "_s + ann.device.log_lines.last());
        }
    }

    /// Ann, alone with three robots, raises the bid to at least `amount` and so wins the bidding; she plays
    /// on by herself only once told to.
    void outbid_robots(int amount, const GameRules& rules = {}) {
        start(1, rules);
        play_until([&] { return ann.is_asked_to_bid(); });
        ann.plays = false;
        while (ann.table().view.bid_panel.bid() < amount) {
            ann.tap("Plus_Button");
        }
        ann.tap("Bid_Button");
        ann.wait_for("TrumpWidget");
    }

    /// Everybody scores the hand alike, without having had to reload the table.
    void expect_hand_ends_in_step() {
        const auto has_scored = [](const Person& person) { return person.state().hand_ended; };
        play_until([&] { return std::ranges::all_of(people, has_scored); }, 10min);
        for (const Person& person : people) {
            const online::OnlineState& state = person.state();
            EXPECT_EQ(state.played_cards, ann.state().played_cards);
            EXPECT_EQ(state.scores[state.team1()], ann.state().scores[Team::user]);
            EXPECT_EQ(state.scores[other_team(state.team1())], ann.state().scores[Team::opponents]);
            EXPECT_THAT(person.sent("request_sync.php"), IsEmpty());
        }
    }

    /// Hands the person an event that the service knows nothing of.
    static void slip_in(Person& person, const QString& sections) {
        const int last_mid = person.state().last_mid;
        person.network.reply_with("m_check_in.php",
                                  u"<e>0</e><mid>%1</mid>%2"_s.arg(last_mid + 1).arg(sections));
        ASSERT_TRUE(person.wait_until(
            [&] { return person.state().last_mid > last_mid || person.state().failed; }, 5s, 10ms));
        person.network.restore("m_check_in.php");
        person.state().last_mid = last_mid;
    }

    World world;
    std::deque<Person> people;
    Person& ann = people.emplace_back(world, "Ann");
};

/// Nobody has to surrender, and the first hand or two decide the game.
inline constexpr GameRules short_game{.points_to_win = 10, .min_bid = 10};

} // namespace meldhaven
