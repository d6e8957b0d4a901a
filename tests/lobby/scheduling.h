// What the tests of the scheduling screens and the inbox share: a device five hours behind universal time in
// winter, and the taps that work their forms.
#pragma once

#include "support/testing.h"

#include <QLocale>

namespace meldhaven {

inline const QTimeZone& new_york() {
    static const QTimeZone zone("America/New_York");
    return zone;
}

/// From a text such as "2026-03-15 10:00".
inline QDateTime utc(const char* text) {
    return parse_service_time(QString::fromUtf8(text)).value();
}

/// Opens the scene and waits for its first replies.
inline void visit(TestApp& app, const QString& scene) {
    app.open(scene);
    app.wait(1s);
}

inline void choose(TestApp& app, const QString& drop_down, int entry) {
    app.tap(drop_down);
    app.tap(u"Option_%1"_s.arg(entry));
}

/// "name:answer" for each of the three places in a game's details.
inline QStringList invitees_shown(TestApp& app) {
    QStringList invitees;
    for (const QString slot : {"Player1", "Player2", "Player3"}) {
        invitees.append(app.text(slot + u"Name"_s) + u':' + app.text(slot + u"Status"_s));
    }
    return invitees;
}

/// User 11 on Sunday 15 March 2026, 10:00 in New York. Bob (12) is an offline friend and Cy (13) and Di (14)
/// are online ones.
struct SchedulingTest : AppTest {
    SchedulingTest() {
        QLocale::setDefault(QLocale::c());
        world.clock.set_zone(new_york());
        world.clock.set_utc_now(utc("2026-03-15 14:00"));
        app.prefs.set_int("User_ID", 11);
        app.prefs.set_string("SK", "key");
        app.network.reply_with("get_friends.php", "<error>0</error>|<u>12</u><d>Bob</d><a>2</a>"
                                                  "|<u>13</u><d>Cy</d><a>3</a><p>1</p>"
                                                  "|<u>14</u><d>Di</d><a>4</a><t>1</t>");
    }
};

} // namespace meldhaven
