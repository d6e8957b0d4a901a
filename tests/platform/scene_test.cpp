/*
 * Checks the scene layer by building small scenes from inline text, driving them through the app
 * object, and comparing window rectangles, pixels, log lines and what the controller recorded.
 * InlineScene starts in the scene First, and the tests that leave it go on to Second. The last
 * test needs no scene and reads a Preferences object directly.
 */
#include "support/inline_scene.h"
#include "support/screen_query.h"

#include <gtest/gtest-spi.h>

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Area has no scale of its own, so Chip gets its factor of 2 from Panel. Floor pivots on its lower
// left corner, Panel on its centre.
constexpr auto boxes = R"(
    SceneObject {
        name: "Panel"; anchor: Qt.point(1, 1); at: Qt.point(-100, -200); width: 100; height: 50; scale: 2
        SceneObject { name: "Area"; at: Qt.point(0, 10)
            SceneObject { name: "Chip"; at: Qt.point(5, 0); width: 10; height: 20 } }
    }
    SceneObject { name: "Floor"; anchor: Qt.point(0.5, 0); pivot: Qt.point(0, 0); width: 40; height: 40 })";

TEST(SceneObjects, HangFromTheirAnchorsWithYUpwardsAndFollowTheWindow) {
    InlineScene screen(boxes);
    screen.app.resize({600, 1080});
    // Panel's centre lies 100 left of and 200 below the window's top right corner, at (500, 200),
    // and scale 2 makes it 200 by 100.
    EXPECT_EQ(rect_of(screen.app.object("Panel")), QRectF(400, 150, 200, 100));
    // Panel's scale applies to offsets too: Chip's centre is 10 right of and 20 above (500, 200).
    EXPECT_EQ(rect_of(screen.app.object("Area/Chip")), QRectF(500, 160, 20, 40));
    EXPECT_EQ(screen.app.object("Panel").local_position(), QPointF(200, 340));

    // Half the height halves the scale, so the canvas becomes 1200 by 1080 units and Floor's 40
    // units cover 20 pixels.
    screen.app.resize({600, 540});
    EXPECT_EQ(rect_of(screen.app.object("Floor")), QRectF(300, 520, 20, 20));

    SceneObject& floor = screen.app.object("Floor");
    floor.set_anchors({0, 0}, {1, 0});
    // Between separate anchors the size is added to their distance: 1200 - 200 = 1000 units, or
    // 500 pixels.
    floor.set_size({-200, 40});
    EXPECT_EQ(rect_of(floor), QRectF(0, 520, 500, 20));
}

TEST(SceneObjects, CanKeepTheirPlaceUnderANewParent) {
    InlineScene screen(boxes);
    SceneObject& chip = screen.app.object("Chip");
    const QRectF before = rect_of(chip);
    chip.reparent_in_place(screen.app.object("Floor"));
    EXPECT_EQ(path_of(chip), "First/Floor/Chip");
    EXPECT_EQ(rect_of(chip), before);
    // Chip takes over the factor it had from Panel, or it would shrink under Floor.
    EXPECT_DOUBLE_EQ(chip.scale(), 2);
}

TEST(Scenes, ContentWiderThanTheWindowIsScaledToFit) {
    InlineScene screen("contentWidth: 1000");
    screen.app.resize({500, 1080});
    // 500 pixels for 1000 units is a scale of 0.5, so 1080 pixels of height hold 2160 units.
    EXPECT_EQ(screen.controller().canvas().size(), QSizeF(1000, 2160));
    EXPECT_THAT(screen.controller().aspects, ElementsAre(540.0 / 960, 500.0 / 1080));
}

TEST(Scenes, APlateStretchedOneWayIsPaintedOverItsWholeArea) {
    InlineScene screen(R"(
        Plate {
            name: "Slab"; width: 400; height: 300; radius: 0; color: "red"
            transform: Scale { xScale: 0.5 }
        })");
    const QRectF area = rect_of(screen.app.object("Slab"));
    const QImage shot = screen.app.shot();
    for (const QPointF corner : {area.topLeft() + QPointF(3, 3), area.bottomRight() - QPointF(3, 3)}) {
        EXPECT_EQ(shot.pixelColor(corner.toPoint()), QColor(Qt::red)) << corner.x() << ", " << corner.y();
    }
}

TEST(Scenes, AWrongNameFailsLoudly) {
    InlineScene screen(boxes);
    // Chip exists, but under Panel/Area, so the path must not match.
    EXPECT_THROW(screen.controller().find("Floor/Chip"), SceneError);
    EXPECT_THROW(screen.controller().find<Widget>("Chip"), SceneError);
    EXPECT_NONFATAL_FAILURE(InlineScene("Button { visible: false; handler: 'nobody' }"),
                            "Nothing handles nobody");
}

TEST(Scenes, LoadOnlyAfterTheHandlerAndSurviveItsError) {
    InlineScene screen("Button { name: 'Go'; at: Qt.point(0, 0) }");
    QString scene_in_handler;
    screen.app.object("Go").set("handler", u"go"_s);
    screen.controller().bind("go", [&] {
        // The load is only requested here. The scene changes after the handler has ended, even
        // when it ends by throwing.
        screen.controller().load_scene(u"Second"_s);
        scene_in_handler = screen.app.scene();
        throw std::runtime_error("a bad number");
    });
    screen.app.tap("Go");
    EXPECT_EQ(scene_in_handler, "First");
    EXPECT_EQ(screen.app.scene(), "Second");
    EXPECT_THAT(screen.app.device.log_lines.join(u' ').toStdString(), HasSubstr("a bad number"));
}

// The parameters are references, so the coroutine must not resume once the web service or the
// counter is gone.
Routine ask(const WebService& web, int& replies) {
    co_await web.send(u"login.php"_s, Payload().add("password", "hunter2"));
    ++replies;
}

TEST(Scenes, LeftWithWorkUnderWayStillSendButDropTheReplies) {
    InlineScene screen("Avatar { avatarId: 120 }");
    int arrived = 0;
    int replies = 0;
    screen.app.network.answer("login.php", [&](const SentRequest&) {
        ++arrived;
        return HttpReply{.failure = u"time-out"_s};
    });
    screen.controller().start(ask(screen.controller().web(), replies));
    screen.app.open("Second");
    screen.app.wait(1s);
    EXPECT_EQ(arrived, 1);
    // The request went out, but the coroutine never got past its co_await.
    EXPECT_EQ(replies, 0);
    EXPECT_THAT(screen.app.device.log_lines, testing::Contains("login.php failed: time-out"));
}

TEST(Scenes, HearTouchesAndTheBackKey) {
    InlineScene screen("TextField { name: 'Field'; at: Qt.point(0, 0) }");
    screen.app.tap_at({5, 5});
    screen.app.type("Field", "x");
    screen.app.back();
    screen.app.press_key(Qt::Key_Back);
    EXPECT_EQ(screen.controller().touches, 2);
    EXPECT_THAT(screen.controller().notes, ElementsAre("back", "back"));
}

TEST(Preferences, ReadAValueOfTheWrongTypeAsMissing) {
    // A whole double counts as an int. Numeric text, a fraction and a value beyond the int range
    // give the fallback.
    Preferences prefs({{"text", "12"}, {"whole", 12.0}, {"half", 0.5}, {"huge", 1e12}}, [](const auto&) {});
    EXPECT_EQ(prefs.get_int("whole"), 12);
    EXPECT_EQ(prefs.get_float("half"), 0.5);
    for (const char* key : {"text", "half", "huge", "absent"}) {
        EXPECT_EQ(prefs.get_int(key, -7), -7) << key;
    }
    EXPECT_EQ(prefs.get_string("whole", "none"), "none");
}

} // namespace
} // namespace meldhaven
