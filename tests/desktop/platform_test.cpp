/*
 * Exercises the desktop side of the platform: clipboard sharing, the rating dialog, the picture
 * picker, drawing, saved preferences and sound. Most tests act like a user on an app already
 * opened at its menu, tapping objects by name, letting time pass and reading the screen or the
 * log. The remaining ones build their own app, platform or speaker, because they need other
 * options. Some change environment variables, which stay changed for the rest of the process.
 */
#include "drive/driven_app.h"
#include "platform/desktop/clips.h"
#include "platform/scene/stage.h"
#include "support/testing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <span>

namespace meldhaven {
namespace {

using testing::IsEmpty;
using Status = GalleryPicker::Pick::Status;

struct DesktopTest : testing::Test {
    DesktopTest() { app.open(u"Menu"_s); }

    // Returns everything written to standard error during the action, so comparing with "" checks
    // that nothing at all was logged. Captures cannot be nested.
    static std::string logged_during(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    DrivenApp app{{.store_page = u"https://store.test/meldhaven"_s}};
};

TEST_F(DesktopTest, SharingCopiesTheTextAndSaysSoForAMoment) {
    app.platform().share_sheet.share(u"Pinochle Game Code"_s, u"AB12C"_s);
    app.wait(2s);
    app.platform().share_sheet.share(u"Pinochle Game Code"_s, u"XY34Z"_s);
    // Four seconds after the first share but two after the second, the toast must still be up, so
    // the second share has to restart its time.
    app.wait(2s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"XY34Z"_s);
    EXPECT_EQ(app.text(u"Toast/Message"_s), u"Pinochle Game Code copied to the clipboard"_s);
    app.tap(u"newgame"_s);
    app.wait(1s);
    EXPECT_FALSE(app.shown(u"Toast"_s));
}

TEST_F(DesktopTest, TheRatingDialogLeadsToTheStorePageAndKeepsTheBackKeyFromTheScene) {
    app.platform().rating.show();
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    // The dialog covers the menu, so the driver refuses the tap. The same tap succeeds at the end,
    // which shows that the back key closed the dialog and left the menu in place.
    EXPECT_THROW(app.tap(u"newgame"_s), DriverError);
    EXPECT_EQ(logged_during([&] { app.tap(u"NotNow"_s); }), "");

    app.platform().rating.show();
    EXPECT_EQ(logged_during([&] { app.back(); }), "");
    EXPECT_FALSE(app.shown(u"RatingDialog"_s));

    app.platform().rating.show();
    EXPECT_EQ(logged_during([&] { app.tap(u"Rate"_s); }), "Opening https://store.test/meldhaven\n");
    app.tap(u"newgame"_s);
}

TEST_F(DesktopTest, OnlyWebAddressesAreOpened) {
    EXPECT_THAT(logged_during([&] { app.platform().device.open_url(u"file:///bin/sh"_s); }),
                testing::HasSubstr("not opened"));
}

TEST_F(DesktopTest, ThePickerWalksThroughFoldersAndCropsTheCentre) {
    const QTemporaryDir home;
    // Moves the home folder, where the picker starts, into the temporary one. With XDG_CONFIG_HOME
    // unset, Qt looks for user folder settings below this home and not in the real configuration.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QDir(home.path()).mkdir(u"Trip"_s);
    // The largest centred square of a 5 by 3 picture starts at x = (5 - 3) / 2 = 1. The red pixel
    // at (1, 0) becomes its top left corner, so a shifted or mirrored crop shows. The upper-case
    // file ending checks that the filter ignores case.
    QImage wide(5, 3, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    wide.setPixelColor(1, 0, Qt::red);
    wide.save(home.filePath(u"Trip/wide.PNG"_s));
    // Both files are empty: one has a picture's name and must fail to load, the other must not be
    // listed.
    for (const QString& empty_file : {u"broken.jpg"_s, u"notes.txt"_s}) {
        QFile(home.filePath(empty_file)).open(QFile::WriteOnly);
    }
    // Starts a pick, taps through the dialog and reads the awaitable directly, without a
    // coroutine. The last tap must close the dialog and complete the pick; otherwise the exception
    // fails the test.
    const auto pick_by = [&](const QStringList& taps) {
        const auto picked = app.platform().gallery.pick();
        EXPECT_FALSE(app.shown(u"notes.txt"_s));
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
        for (const QString& path : taps) {
            app.tap(u"PictureDialog/Panel/"_s + path);
        }
        EXPECT_FALSE(app.shown(u"PictureDialog"_s));
        return picked.await_ready() ? picked.await_resume() : throw std::logic_error("nothing was picked");
    };

    const auto loaded = pick_by({u"Files/Trip"_s, u"Files/wide.PNG"_s});
    EXPECT_EQ(loaded.status, Status::loaded);
    EXPECT_EQ(loaded.picture, wide.copy(1, 0, 3, 3));
    // "Up" comes first because the dialog reopens in Trip, the folder of the previous pick, and
    // broken.jpg lies one level higher.
    EXPECT_EQ(pick_by({u"Up"_s, u"Files/broken.jpg"_s}).status, Status::error);
    EXPECT_EQ(pick_by({u"Cancel"_s}).status, Status::cancelled);
}

TEST(DesktopPlatform, AStillScreenDrawsNoFrames) {
    // Qt's own animations and timers run in real time, which only a site switches on.
    DrivenApp live({.site = u"http://127.0.0.1:1"_s});
    live.stage().set_animated(true);
    int frames = 0;
    QObject::connect(&live.stage(), &QQuickWindow::afterRendering, [&] { ++frames; });
    live.open(u"Menu"_s);
    live.stage().show();
    // Drawing must have started first, or the check for stillness would pass on a window that
    // never drew.
    ASSERT_TRUE(live.wait_until([&] { return frames > 0; }));
    // Each check takes the frames counted since the previous one and resets the count, so it holds
    // once a whole interval passes without a frame.
    EXPECT_TRUE(live.wait_until([&] { return std::exchange(frames, 0) == 0; }, 5s, 600ms));
}

TEST(DesktopPlatform, UnsavedPreferencesAreSavedAtExit) {
    const QTemporaryDir folder;
    VirtualClock clock;
    const DesktopOptions options{.settings = {.data_dir = folder.path()}, .attended = false};
    // The temporary platform is destroyed at the end of the statement, and that must write the
    // value. The next platform shares only the folder with it.
    DesktopPlatform(options, clock).platform().preferences.set_int("WinCount", 4);
    EXPECT_EQ(DesktopPlatform(options, clock).platform().preferences.get_int("WinCount"), 4);
}

TEST(Sounds, NoSoundDeviceIsNoError) {
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    Speaker speaker(true);
    speaker.play(Sound::TimerSound);
    EXPECT_FALSE(speaker.is_playing(Sound::TimerSound));
    speaker.stop(Sound::TimerSound);
}

TEST(Sounds, EveryClipIsDifferentAudibleUnclippedAndEndsInSilence) {
    constexpr int header_size = 44;
    const Speaker links_the_clips(false);
    QSet<QByteArray> heard;
    for (const char* name : clip_files) {
        SCOPED_TRACE(name);
        QFile file(u":/sounds/"_s + QLatin1StringView(name));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        // Leaves out the header, so that clips are compared by their samples alone.
        const QByteArray data = file.readAll().mid(header_size);
        heard.insert(data);
        const std::span samples(reinterpret_cast<const qint16*>(data.constData()), data.size() / 2);
        // The highest sample must lie between 1638 and 16383: loud enough to hear, with at least
        // half the range to spare.
        EXPECT_GT(std::ranges::max(samples), INT16_MAX / 20);
        EXPECT_LT(std::ranges::max(samples), INT16_MAX / 2);
        // A clip that starts or stops far from zero gives an audible click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20);
    }
    EXPECT_EQ(heard.size(), std::ssize(clip_files));
}

} // namespace
} // namespace meldhaven
