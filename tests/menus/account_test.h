// What the tests of the log-in, profile and avatar screens share: a user whose replies are scripted.
#pragma once

#include "platform/scene/scene_object.h"
#include "support/testing.h"

namespace meldhaven {

inline const QString check_connection = u"Please check your connection or try again later..."_s;
inline const QString went_wrong = u"Something went wrong, please try again later..."_s;
inline const QString update_app = u"Please update this app and try again..."_s;
inline const QString in_maintenance = u"Server is down for maintenance, please try again later..."_s;

/// Stands for a transport failure in a table of replies.
inline const QString no_reply = u"(no reply)"_s;

inline QString coded(int code) {
    return u"<error>%1</error>"_s.arg(code);
}

struct AccountTest : AppTest {
    /// Ann, user 11, with no friends and nobody blocked.
    void store_session() {
        app.prefs.set_int("User_ID", 11);
        app.prefs.set_string("SK", u"key-of-ann"_s);
        app.prefs.save();
        script(u"get_user_info.php"_s, coded(0) +
                                           u"<email>ann@example.com</email><display_name>Ann</display_name>"
                                           u"<avatar_id>7</avatar_id>"_s);
        script(u"get_friends.php"_s, coded(0) + u'|');
        script(u"get_blocked.php"_s, coded(0) + u'|');
    }

    void script(const QString& endpoint, const QString& reply) {
        if (reply == no_reply) {
            app.network.fail(endpoint);
        } else {
            app.network.reply_with(endpoint, reply);
        }
    }

    void open_and_settle(const QString& scene) {
        app.open(scene);
        app.wait(1s);
    }

    void tap_and_settle(const QString& path) {
        app.tap(path);
        app.wait(1s);
    }

    /// Reads and dismisses the error; empty when none is showing.
    QString take_error() {
        if (!app.shown(u"ErrorText"_s)) {
            return {};
        }
        QString message = app.text(u"ErrorText"_s);
        app.tap(u"dismiss_error"_s);
        return message;
    }

    void expect_sound_layout() { EXPECT_THAT(app.layout_faults_in_all_windows(), testing::IsEmpty()); }
};

} // namespace meldhaven
