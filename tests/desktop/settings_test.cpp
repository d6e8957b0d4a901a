/*
 * Checks which environment settings are accepted and how bad ones are reported. Each case starts
 * from an environment with all settings switched off and adds its own, so settings on the
 * developer's machine have no influence.
 */
#include "desktop/environment.h"
#include "platform/desktop/read_settings.h"
#include "support/testing.h"

namespace meldhaven {
namespace {

const QString salt = u"MELDHAVEN_SALT=pepper#123"_s;

TEST(Settings, TheSiteIsHttpsOrOnThisMachine) {
    for (const QString& site : {u"https://example.com/games"_s, u"http://localhost:8080"_s,
                                u"http://127.0.0.1:1"_s, u"http://[::1]:8080"_s}) {
        const Settings settings = read_settings(environment_with({salt, u"MELDHAVEN_SITE="_s + site + u'/'}));
        EXPECT_EQ(settings.Get_Base_URL(), site + u"/apps/"_s);
    }
}

TEST(Settings, ABadOneIsNamedAndItsValueIsNot) {
    for (const QString& bad :
         {u"MELDHAVEN_SITE=http://example.com"_s, u"MELDHAVEN_SITE=http://127.0.0.1.example.com"_s,
          u"MELDHAVEN_SITE=http://localhost@example.com"_s, u"MELDHAVEN_SITE=example.com"_s,
          u"MELDHAVEN_SITE=https://example.com/?a"_s, u"MELDHAVEN_SALT="_s, u"MELDHAVEN_SALT=pepper"_s,
          u"MELDHAVEN_SALT=pepper\t123"_s, u"MELDHAVEN_STORE_PAGE=pepper"_s,
          u"MELDHAVEN_DATA_DIR=/dev/null"_s}) {
        // The bad setting comes last because a later change replaces an earlier one of the same
        // name; the others stay valid, so only this one can be blamed.
        const auto environment = environment_with({salt, u"MELDHAVEN_SITE=https://example.com"_s, bad});
        const auto names_it = testing::AllOf(testing::StartsWith(bad.section(u'=', 0, 0).toStdString()),
                                             testing::Not(testing::HasSubstr("pepper")));
        EXPECT_THAT([&] { read_settings(environment); }, testing::ThrowsMessage<BadSetting>(names_it))
            << bad.toStdString();
    }
}

} // namespace
} // namespace meldhaven
