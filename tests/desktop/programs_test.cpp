// The real programs, started as a player or a script would start them.
#include "desktop/programs.h"
#include "service_process/service_process.h"

#include <QTemporaryDir>

namespace meldhaven {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(DriveProgram, AnswersEveryCommandWithOneLineOfJson) {
    const QTemporaryDir folder;
    Drive drive;
    EXPECT_EQ(drive.ask(u"look"_s), R"({"objects":[],"scene":""})");
    EXPECT_EQ(drive.ask(u"get player_name"_s), R"({"value":null})");
    // Values are written as JSON, hence the quotes. The wait covers a whole day yet is answered
    // promptly, because time is simulated when no site is set.
    drive.run({u"set player_name \"Ann Lee\""_s, u"size 432 800"_s, u"open Menu"_s, u"wait 86400"_s});
    EXPECT_EQ(drive.ask(u"get PointsToWin"_s), R"({"value":150})");
    EXPECT_EQ(drive.look_at(u"PlayerName"_s)[u"text"].toString(), u"Ann Lee"_s);
    EXPECT_EQ(drive.look_at(u"Background"_s)[u"rect"].toArray(), QJsonArray({0, 0, 432, 800}));

    drive.run({u"tap newgame"_s, u"type EnterCode AB12"_s, u"shot "_s + folder.filePath(u"menu.png"_s)});
    EXPECT_EQ(drive.look_at(u"EnterCode"_s)[u"text"].toString(), u"AB12"_s);
    EXPECT_EQ(QImage(folder.filePath(u"menu.png"_s)).size(), QSize(432, 800));

    // Each of these must give an error line and leave the program running, even the empty command.
    // "tap newgame" worked above but is wrong now that this tap has changed the screen.
    for (const char* wrong :
         {"", "dance", "open Nowhere", "tap Nothing", "tap newgame", "size 0 5", "wait -1", "set key [",
          "type PlayModeTitle text", "shot /nonexistent/menu.png"}) {
        EXPECT_THAT(drive.ask(QString::fromUtf8(wrong)), testing::StartsWith(R"({"error":")")) << wrong;
    }
    drive.run({u"back"_s});
    EXPECT_EQ(drive.finish(), 0) << drive.log();
    // Nothing may be left over, so no command printed more than its one line.
    EXPECT_EQ(drive.readAllStandardOutput(), "");
}

TEST(DriveProgram, WithASiteItTalksToTheRealServiceWhileItWaitsForInput) {
    const QTemporaryDir folder;
    // The service and the driver must share the same salt, so the value here has to match
    // MELDHAVEN_SALT below.
    ServiceProcess service(folder.filePath(u"service"_s), u"pepper#123"_s);
    Payload ann;
    ann.add("version", 12).add("display_name", "Ann").add("email", "ann@example.com");
    const QString account =
        service.ask("new_user.php", ann.add("password", "secret-Ann").add("avatar_id", 0));
    const QStringList settings{u"MELDHAVEN_SITE=http://127.0.0.1:%1"_s.arg(service.port()),
                               u"MELDHAVEN_SALT=pepper#123"_s, u"MELDHAVEN_DATA_DIR="_s + folder.path()};
    {
        Drive drive(settings);
        drive.run({u"set User_ID "_s + Common::get_xml_data(account, "user_id"), u"open Menu"_s});
        // The name arrives from the service while the driver waits. With a site, waits take real
        // time, so 500 tries of 0.02 seconds allow at least ten seconds before the test gives up.
        for (int tries = 0; tries < 500 && drive.ask(u"get player_name"_s) != R"({"value":"Ann"})"; ++tries) {
            drive.run({u"wait 0.02"_s});
        }
        EXPECT_EQ(drive.finish(), 0) << drive.log();
    }
    // From here on only the shared data folder can supply the name. Opening the menu then causes a
    // request that has to fail.
    service.stop();

    Drive drive(settings);
    EXPECT_EQ(drive.ask(u"get player_name"_s), R"({"value":"Ann"})");
    drive.run({u"open Menu"_s});
    EXPECT_TRUE(drive.logs("get_user_info.php failed: ConnectionRefusedError"));
    EXPECT_EQ(drive.finish(), 0);
    // "p=" would begin the payload in a request's address, which must not show up in the log even
    // when the request fails.
    EXPECT_THAT(drive.log(), Not(HasSubstr("p=")));
}

TEST(GameProgram, OpensOnTheMenuAndEndsCleanlyWhenAskedTo) {
    const QTemporaryDir folder;
    const QString data_dir = u"MELDHAVEN_DATA_DIR="_s + folder.path();
    Program game(u"meldhaven"_s, {data_dir, u"QT_QPA_PLATFORM=offscreen"_s});
    // Waits for this line so that the program is running before it is told to stop.
    ASSERT_TRUE(game.logs("app_open")) << game.log();
    // Sends SIGTERM on Unix. An exit code of 0 requires the program to handle it, since dying from
    // the signal would count as a crash.
    game.terminate();
    EXPECT_EQ(game.finish(), 0) << game.log();
    // A driver on the same folder reads the value, so the game must have stored it before it
    // ended.
    EXPECT_EQ(Drive({data_dir}).ask(u"get PointsToWin"_s), R"({"value":150})");
}

TEST(GameProgram, SaysInOneLineWhyItCannotStart) {
    const std::pair<QStringList, const char*> cases[]{
        {{u"QT_QPA_PLATFORM=xcb"_s, u"DISPLAY="_s}, "display"},
        {{u"MELDHAVEN_SITE=http://example.com"_s}, "MELDHAVEN_SITE"},
    };
    for (const auto& [settings, reason] : cases) {
        Program game(u"meldhaven"_s, settings);
        // Waits for the end first, so that the log is complete when its lines are counted.
        EXPECT_EQ(game.finish(), 1);
        EXPECT_THAT(game.log(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.log(), '\n'), 1) << game.log();
    }
}

} // namespace
} // namespace meldhaven
