// How a hand at the online table ends early, and what the service is told of it.
#include "online_testing.h"

namespace meldhaven {
namespace {

TEST_F(OnlineTest, ABidThatTheMeldCannotReachIsSurrenderedAndReportedWithoutPoints) {
    outbid_robots(150);
    ann.plays = true;

    QStringList directions;
    play_until([&] {
        directions.append(ann.directions());
        return ann.state().hand_ended;
    });
    EXPECT_TRUE(ann.state().surrendered);
    EXPECT_THAT(directions, Contains("You can't make the bid"));
    EXPECT_THAT(ann.sent("send_end_trick.php"),
                ElementsAre(ann.ids() +
                            "<trickpoints>0</trickpoints><surrender>1</surrender><takerest>0</takerest>"));
    EXPECT_THAT(ann.sent("send_trick.php"), IsEmpty());
    EXPECT_EQ(ann.text("Chat_Button2"), "Should have passed");
}

TEST_F(OnlineTest, OnTheNarrowestTableTheDirectionsFontFitsTheTextWhenSetAndAgainAtTheNextLayout) {
    start(1);
    ann.resize({432, 960});
    online::OnlineGame& table = ann.table();
    Widget& directions = table.view.directions.userDirections;
    const struct {
        qsizetype length;
        double when_set;
        double after_layout;
    } cases[] = {{39, 28, 28}, {40, 28, 24}, {41, 24, 24}};
    for (const auto& test : cases) {
        table.view.set_user_directions(QString(test.length, u'x'));
        EXPECT_EQ(directions.font_size(), test.when_set) << test.length;
        table.view.size_objects();
        EXPECT_EQ(directions.font_size(), test.after_layout) << test.length;
    }
}

} // namespace
} // namespace meldhaven
