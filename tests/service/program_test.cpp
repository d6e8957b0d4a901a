// The real program, over a real socket.
#include "service/fixture.h"
#include "service_process/service_process.h"

#include <QTemporaryDir>

#include <future>

namespace meldhaven::service {
namespace {

// Runs the service as a process of its own, to test what the service in memory cannot show:
// sockets, exit codes, output and data that outlive the process. The first process ends with its
// block, without a call to `stop`, and the second must find the account and the picture in the
// same folder.
TEST(Program, KeepsWhatItWasToldThroughAKillAndStopsCleanly) {
    const QTemporaryDir folder;
    // Three of these in a row put a "+" and a "/" into base64, wherever they fall.
    const QString name = u"~~~???"_s;
    const Payload credentials =
        Payload().add("version", 12).add("email", "ann@example.org").add("password", test_password);
    const Payload sign_up = Payload(credentials).add("display_name", name).add("avatar_id", 1);
    // A plus sign in a query is easily read as a space, so the name returns intact only if it is
    // escaped and decoded correctly.
    ASSERT_TRUE(Common::base64encode(sign_up.text()).contains(u'+'));
    {
        ServiceProcess killed(folder.path(), test_salt);
        ASSERT_NE(killed.port(), 0);
        // Both are hashing their password when the first takes the address.
        auto rival = std::async(std::launch::async, [&] { return killed.ask("new_user.php", sign_up); });
        const int code = Answer{killed.ask("new_user.php", sign_up)}.code();
        // Either request may win, but just one does: the codes are 0 and 1 in some order. `get`
        // also waits for the second thread, which uses `killed`, before the block ends.
        EXPECT_EQ(code + Answer{rival.get()}.code(), 1);
        EXPECT_EQ(killed.upload(u"ABCDEF123456"_s, tiny_jpeg()).body,
                  "<error>0</error><avatar_id>100</avatar_id>");
    }

    ServiceProcess program(folder.path(), test_salt);
    EXPECT_EQ(Answer{program.ask("login.php", credentials)}.text("display_name"), name);
    EXPECT_EQ(program.get(u"/apps/userpics/100.jpg"_s).body, tiny_jpeg());
    // The right password with a signature made from another salt is stopped before the login is
    // looked at.
    EXPECT_EQ(program.get(u"/apps/login.php"_s + signed_query(credentials.text(), u"other salt"_s)).status,
              403);
    // A body this large gets an HTTP status, where a slightly too large picture gets an ordinary
    // error reply.
    EXPECT_EQ(program.upload(u"ABCDEF123456"_s, QByteArray(2 * max_picture_bytes, 'x')).status, 413);
    EXPECT_EQ(program.stop(), 0);
    EXPECT_EQ(program.output(), QString()) << "requests are not logged";
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const QTemporaryDir folder;
    // Stays alive throughout, to keep its port occupied.
    const ServiceProcess first(folder.path(), test_salt);
    const auto expect_failure = [](ServiceProcess&& program, QStringView reason) {
        // `stop` comes first, so that the process has ended and its output is complete when it is
        // read.
        EXPECT_EQ(program.stop(), 1);
        const QString output = program.output();
        EXPECT_TRUE(output.contains(reason)) << output.toStdString();
        EXPECT_EQ(output.count(u'\n'), 1);
    };
    expect_failure(ServiceProcess(folder.path(), test_salt, first.port()), u"in use");
    expect_failure(ServiceProcess(folder.path(), {}), u"MELDHAVEN_SALT");
    // `meldhaven.db` is a file, so no folder can be made below it.
    expect_failure(ServiceProcess(folder.filePath(u"meldhaven.db/below"_s), test_salt), u"folder");
}

} // namespace
} // namespace meldhaven::service
