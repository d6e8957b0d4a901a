/*
 * Tests that saved preferences survive a round trip, a full disk, a kill during saving and a
 * damaged file. Each test saves through one object and loads through a fresh one, so the values
 * must come from the disk. Failed saves run in a forked child with a tiny file size limit, and the
 * parent then checks that the old values are still there.
 */
#include "platform/desktop/preference_file.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace meldhaven {
namespace {

using testing::HasSubstr;

struct PreferenceFileTest : testing::Test {
    QVariantMap reload() { return PreferenceFile(folder, device).load(); }

    /// Saves in another process, where the disk is full after a few bytes. Gives its wait status.
    int save_on_full_disk(const QVariantMap& values, void (*when_full)(int)) {
        // The limit and the signal handler stay in the child. It leaves with _exit, which skips
        // destructors, so it cannot delete the temporary folder that the parent still uses. Its
        // exit code carries the number of logged failures.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit few_bytes{20, 20};
            setrlimit(RLIMIT_FSIZE, &few_bytes);
            // Writing past the limit raises this signal. A handler can kill the process there;
            // when it is ignored, the write fails with an error instead.
            std::signal(SIGXFSZ, when_full);
            file.save(values);
            _exit(static_cast<int>(device.log_lines.filter(u"cannot be saved"_s).size()));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    const QTemporaryDir home;
    // Neither folder level exists yet, so the first save has to create both. The fields build on
    // each other and must keep this order.
    const QString folder = home.filePath(u"games/meldhaven"_s);
    const QString path = folder + u"/preferences.json"_s;
    FakeDevice device;
    PreferenceFile file{folder, device};
    const QVariantMap old_values{{u"SK"_s, u"old"_s}};
    // A hundred characters cannot fit into the child's 20 bytes, so saving them is certain to be
    // cut off.
    const QVariantMap new_values{{u"SK"_s, QString(100, u'n')}};
};

TEST_F(PreferenceFileTest, ValuesKeepTheirTypesAndOnlyTheOwnerCanReadThem) {
    const QString game = u"<a>Zoë \"1\", \\ 🂡</a>\n"_s;
    // With no mask, the process does nothing to narrow the permissions of a new file.
    const mode_t mask = umask(0);
    file.save({{u"id"_s, -7}, {u"interval"_s, 0.45}, {u"code"_s, u"00000"_s}, {u"game"_s, game}});
    umask(mask);

    const Preferences prefs(reload(), {});
    EXPECT_EQ(prefs.get_int("id"), -7);
    EXPECT_EQ(prefs.get_float("interval"), 0.45);
    EXPECT_EQ(prefs.get_string("code"), u"00000"_s);
    EXPECT_EQ(prefs.get_string("game"), game);
    EXPECT_TRUE(device.log_lines.isEmpty());

    // Saves again so that the permission check covers a file that replaced an earlier one.
    file.save(new_values);
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(PreferenceFileTest, AKillInTheMiddleOfASaveLeavesTheOldValues) {
    file.save(old_values);
    EXPECT_TRUE(WIFSIGNALED(save_on_full_disk(new_values, [](int) { raise(SIGKILL); })));
    EXPECT_EQ(reload(), old_values);
}

TEST_F(PreferenceFileTest, AFullDiskIsLoggedAndLeavesTheOldValues) {
    file.save(old_values);
    const int lines_logged = WEXITSTATUS(save_on_full_disk(new_values, SIG_IGN));
    EXPECT_EQ(lines_logged, 1);
    EXPECT_EQ(reload(), old_values);
}

TEST_F(PreferenceFileTest, ADamagedFileIsLoggedAndSetAside) {
    file.save(new_values);
    // The string alone is 100 characters long, so 60 bytes end inside it and cannot be valid JSON.
    QFile::resize(path, 60);
    EXPECT_TRUE(reload().isEmpty());
    EXPECT_THAT(device.log_lines.join(u'\n').toStdString(), HasSubstr("damaged"));
    EXPECT_EQ(QFile(path + u".damaged"_s).size(), 60);

    file.save(old_values);
    EXPECT_EQ(reload(), old_values);
}

} // namespace
} // namespace meldhaven
