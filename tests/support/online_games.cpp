/*
 * Brings apps to the online table by opening scenes, tapping and then waiting for a sign on the
 * screen that the step has worked. A private game keeps a fixed order: the host stores the rules
 * and creates the game, its code goes to the guests one after another, robots fill the seats left
 * over, and the host starts. Waiting after each step keeps the next tap from coming too early.
 */
#include "support/online_games.h"

#include "platform/scene/scene_object.h"
#include "ui/rule_settings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

void wait_for_text(TestApp& app, const QString& path) {
    // `value(0)` is empty for an empty list, so an object not yet shown and one without text are
    // both waited for.
    if (!app.wait_until([&] { return !app.texts(path).value(0).isEmpty(); }, 60s, 100ms)) {
        throw DriverError(u"%1 stayed empty on %2"_s.arg(path, app.scene()));
    }
}

bool is_seat_taken(TestApp& app, LocalSeat seat) {
    return app.object(seat_panel(seat)).property("taken").toBool();
}

void store_rules(Preferences& prefs, const GameRules& rules) {
    complete_rules(prefs);
    for (const Rule rule : {Rule::deck, Rule::must_throw_higher, Rule::which_winner, Rule::must_bid}) {
        store_rule(prefs, rules, rule);
    }
}

} // namespace

void start_public_game(const std::vector<TestApp*>& apps, int table_id) {
    for (TestApp* app : apps) {
        enter_public_table(*app, table_id);
    }
    // Waits only after all apps have entered. Waiting after each one could let robots take the
    // seats of those still to come.
    wait_for_scene(apps, u"OnlineGame"_s);
}

void start_private_game(const std::vector<TestApp*>& apps, const GameRules& rules) {
    TestApp& host = *apps.front();
    const QString code = host_private_game(host, rules);
    // Index 0 is the host, so `apps` must not be empty. With two apps the guest joins at index 1,
    // and robots take the seats from index 2 on.
    for (std::size_t index = 1; index < all_seats.size(); ++index) {
        if (index < apps.size()) {
            join_by_code(*apps[index], code);
        } else {
            add_robot(host, all_seats[index]);
        }
    }
    start_hosted_game(apps);
}

void enter_public_table(TestApp& app, int table_id) {
    const QString row = u"TableRow_%1"_s.arg(table_id);
    app.open(u"SelectTable"_s);
    app.wait_for(row);
    app.tap(row);
}

QString host_private_game(TestApp& host, const GameRules& rules) {
    store_rules(host.prefs, rules);
    host.open(u"SelectTable"_s);
    host.tap(u"Invite_Friends"_s);
    host.tap(u"Play_Now"_s);
    host.tap(u"Continue_Click"_s);
    host.wait_for(u"HostHint"_s);
    return host.text(u"GameCode"_s);
}

void join_by_code(TestApp& guest, const QString& code) {
    guest.open(u"Menu"_s);
    guest.tap(u"newgame"_s);
    guest.type(u"EnterCode"_s, code);
    guest.press_key(Qt::Key_Return);
    wait_for_text(guest, u"FooterText"_s);
}

void add_robot(TestApp& host, LocalSeat seat) {
    host.tap(seat_panel(seat));
    host.tap(u"Add_Bot"_s);
    if (!host.wait_until([&] { return is_seat_taken(host, seat); }, 60s, 250ms)) {
        throw DriverError(u"no robot took the seat %1"_s.arg(seat_panel(seat)));
    }
}

void start_hosted_game(const std::vector<TestApp*>& apps) {
    apps.front()->wait_for(u"PlayButton"_s);
    apps.front()->tap(u"PlayButton"_s);
    wait_for_scene(apps, u"OnlineGame"_s);
}

void wait_for_scene(const std::vector<TestApp*>& apps, const QString& scene) {
    for (TestApp* app : apps) {
        if (!app->wait_until([&] { return app->scene() == scene; })) {
            // The text of "ErrorText" is added to tell why the app is stuck; it is empty when none
            // is shown.
            throw DriverError(u"an app is on %1 instead of %2 %3"_s.arg(app->scene(), scene,
                                                                        app->texts(u"ErrorText"_s).value(0)));
        }
    }
}

QString seat_panel(LocalSeat seat) {
    // The seat is the index, so the names must keep the order of the seats. The first entry gives
    // "Seats/Player".
    constexpr PerSeat<QStringView> panels{{u"Player", u"Opponent1", u"Partner", u"Opponent2"}};
    return u"Seats/%1"_s.arg(panels[seat]);
}

QString seat_name(TestApp& app, LocalSeat seat) {
    return app.text(seat_panel(seat) + u"/kelpra/Text"_s);
}

} // namespace meldhaven
