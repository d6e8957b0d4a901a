/*
 * Drives small scenes written as inline QML and checks what their controls do. Taps, keys and
 * scrolling go through screen.app, as from a player, while the controller's find() reaches a
 * widget directly. Handlers named "note" leave a value or argument in the controller's `notes`, in
 * order, so one list shows which of them ran.
 */
#include "platform/scene/row_list.h"
#include "support/inline_scene.h"
#include "support/screen_query.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Controls, RunTheirHandlerOnAChangeButNotWhenFilled) {
    InlineScene screen(R"(
        Toggle { name: "Switch"; at: Qt.point(0, 200); handler: "note" }
        Slider { name: "Speed"; at: Qt.point(0, 100); handler: "note" }
        DropDown { name: "Size"; at: Qt.point(0, 0); options: ["S", "M", "L"]; handler: "note" })");
    auto& toggle = screen.controller().find<Widget>("Switch");
    toggle.fill(true);
    EXPECT_THAT(screen.controller().notes, IsEmpty());

    // Unlike fill(), set_value() runs the handler, which gives the first "false"; the tap then
    // turns the switch back on. A tap on the slider's middle gives 0.5 and scrolling by 2 takes it
    // to 0.4. Opening the drop-down notes nothing, and options count from zero, so the third gives
    // "2".
    toggle.set_value(false);
    screen.app.tap("Switch");
    screen.app.tap("Speed");
    screen.app.scroll("Speed", 2);
    screen.app.tap("Size");
    screen.app.tap("SizeList/Option_2");
    EXPECT_THAT(screen.controller().notes, ElementsAre("false", "true", "0.5", "0.4", "2"));
    EXPECT_EQ(screen.app.text("Size"), "L");
    EXPECT_FALSE(screen.app.shown("SizeList"));
}

TEST(Controls, FieldsTakeTabAndEnterAndMaskPasswords) {
    InlineScene screen(R"(
        TextField { name: "Mail"; at: Qt.point(0, 100) }
        TextField { name: "Password"; at: Qt.point(0, 0); secret: true; handler: "note"; argument: "entered" })");
    screen.app.type("Mail", "old");
    // Typing replaces what the field held, so "old" is gone.
    screen.app.type("Mail", u"zoë 🂡"_s);
    screen.app.press_key(Qt::Key_Tab);
    screen.app.press_key(Qt::Key_P, "p");
    screen.app.press_key(Qt::Key_Return);
    EXPECT_EQ(screen.app.text("Mail"), u"zoë 🂡"_s);
    // The driver reads the mask that is shown, the widget the text that was typed.
    EXPECT_EQ(screen.app.text("Password"), u"•"_s);
    EXPECT_EQ(screen.controller().find<Widget>("Password").text(), "p");
    EXPECT_THAT(screen.controller().notes, ElementsAre("entered"));
}

TEST(Controls, APopupTakesTheTapsMeantForWhatLiesBehind) {
    InlineScene screen(R"(
        Button { name: "Behind"; at: Qt.point(0, 400); handler: "note"; argument: "behind" }
        Button { name: "Off"; at: Qt.point(0, 300); handler: "note"; enabled: false }
        MessagePopup { message: "Oops"; buttonHandler: "note" })");
    screen.app.tap("Off");
    screen.controller().find("ErrorPopup").show();
    EXPECT_THROW(screen.app.tap("Behind"), DriverError);
    // tap() refuses a covered object, so the same spot is tapped by position to show that the
    // popup swallows it.
    screen.app.tap_at(rect_of(screen.app.object("Behind")).center());
    EXPECT_THAT(screen.controller().notes, IsEmpty());

    screen.app.tap("ErrorPopup/Panel/note");
    EXPECT_EQ(screen.controller().notes.size(), 1);
}

TEST(Controls, ALongListMakesOnlyTheRowsInViewAndScrolls) {
    InlineScene screen(R"(
        ScrollList {
            name: "List"; at: Qt.point(0, 0); width: 400; height: 300
            Button { required property var row; name: "Row_" + row.id; handler: "note"; argument: row.id }
        })");
    auto& list = screen.controller().find<RowList>("List");
    for (int id = 0; id < 400; ++id) {
        list.append({{"id", id}});
    }
    EXPECT_LT(screen.app.objects("Text").size(), 10);
    screen.app.scroll("List", 8);
    screen.app.tap("Row_12");
    list.scroll_to_bottom();
    screen.app.tap("Row_399");
    // The list stands at its bottom when 400 rows become one, so it has to come back for that row
    // to be reachable.
    list.set_rows({{{"id", 7}}});
    screen.app.tap("Row_7");
    EXPECT_THAT(screen.controller().notes, ElementsAre("12", "399", "7"));
}

TEST(Controls, TextIsPlainAndStaysInItsPlace) {
    InlineScene screen(R"(
        Label { name: "Markup"; text: "<b></b><i></i>" }
        Label { name: "Shrunk"; y: 50; width: 150; text: "Wolfgang Amadeus" }
        Label { name: "Cut"; y: 100; width: 60; text: "Wolfgang Amadeus" })");
    // Read as markup, the empty tags would leave nothing to draw and the label would have next to
    // no width.
    EXPECT_GT(screen.app.object("Markup").width(), 100);
    EXPECT_THAT(screen.app.layout_faults(), ElementsAre("First/Cut cuts \"Wolfgang Amadeus\" short"));
}

} // namespace
} // namespace meldhaven
