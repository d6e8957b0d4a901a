// How a hand at the online table ends early, and what the service is told of it.
#include "online_testing.h"
#include "support/screen_query.h"
#include "table/view/card_layout.h"

namespace meldhaven {
namespace {

TEST_F(OnlineTest, ABidThatTheMeldCannotReachIsSurrenderedAndReportedWithoutPoints) {
    outbid_robots(150);
    ann.plays = true;

    QStringList directions;
    play_until([&] {
        // The message may be on screen for just a moment, so the text is collected at every check
        // instead of being read at the end.
        directions.append(ann.directions());
        return ann.state().hand_ended;
    });
    EXPECT_TRUE(ann.state().surrendered);
    EXPECT_THAT(directions, Contains("You can't make the bid"));
    EXPECT_THAT(ann.sent("send_end_trick.php"),
                ElementsAre(ann.ids() +
                            "<trickpoints>0</trickpoints><surrender>1</surrender><takerest>0</takerest>"));
    // The hand is given up before the first card, so no trick may be reported.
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
    // The two limits differ by one character. Setting 39 or 40 characters shows size 28 and
    // setting 41 shows 24, but the next layout already brings 40 down to 24.
    for (const auto& test : cases) {
        table.view.set_user_directions(QString(test.length, u'x'));
        EXPECT_EQ(directions.font_size(), test.when_set) << test.length;
        table.view.size_objects();
        EXPECT_EQ(directions.font_size(), test.after_layout) << test.length;
    }
}

// Square, wide, narrow and a smaller wide window. The second and fourth have nearly the same
// aspect, about 1.78, at different sizes. The last loop of the test picks windows by their place
// here.
constexpr std::array claim_windows{QSize{960, 960}, QSize{1706, 960}, QSize{432, 960}, QSize{960, 540}};

// The first claim of a game, wherever it comes. Its wait for a tap outlasts any number of new shapes.
struct OnlineClaim : OnlineTest, testing::WithParamInterface<bool> {
    QList<QRectF> message_lines() const {
        const Directions& directions = ann.table().view.directions;
        return {rect_of(directions.userDirections), rect_of(directions.SubDirections)};
    }

    // Packs two heights into one point so that they can be compared together: x holds the height
    // of the main line, y that of the second line.
    QPointF line_heights() const {
        const Directions& directions = ann.table().view.directions;
        return {directions.userDirections.local_position().y(),
                directions.SubDirections.local_position().y()};
    }
};

TEST_P(OnlineClaim, KeepsTheMessageRaisedThroughEveryNewShapeUntilTheTap) {
    const bool double_deck = GetParam();
    ann.resize({540, 960});
    start(1, {.double_deck = double_deck});
    play_until([&] {
        return ann.directions().endsWith(" the rest") &&
               ann.text("SubDirections") == "(tap screen to continue)";
    });
    // Ann's automatic player would otherwise tap the message away before all the shapes have been
    // tried.
    ann.plays = false;

    for (const QSize window : claim_windows) {
        SCOPED_TRACE(window_name(window));
        ann.resize(window);
        const double raised = raised_directions_y(aspect_of(window), double_deck);
        // While the message is raised, the second line sits 60 units lower on the y axis than the
        // first.
        EXPECT_EQ(line_heights(), QPointF(raised, raised - 60));
        for (const CardValue card : ann.state().hands[LocalSeat::user]) {
            for (const QRectF& line : message_lines()) {
                // This is the purpose of raising the message: no card left in the hand may cover
                // either line.
                EXPECT_FALSE(rect_of(ann.table().view.cards[card]).intersects(line));
            }
        }
    }

    ann.tap("SC_Meld");
    // The tap lets the claimed cards go. The test stops if the hand is not empty within 10 s, as
    // the heights below apply to an empty hand.
    ASSERT_TRUE(ann.wait_until([&] { return ann.state().hands[LocalSeat::user].empty(); }, 10s, 10ms));
    ASSERT_TRUE(ann.directions().endsWith(" the rest"));
    // The text is still the claim, but with the hand gone a new shape must put both lines at their
    // usual heights.
    for (const QSize window : {claim_windows[3], claim_windows[0]}) {
        ann.resize(window);
        const CardLayout usual = card_layout(aspect_of(window), 0);
        EXPECT_EQ(line_heights(), QPointF(usual.directions_y, usual.sub_directions_y));
    }
}

INSTANTIATE_TEST_SUITE_P(Decks, OnlineClaim, testing::Bool(), [](const testing::TestParamInfo<bool>& deck) {
    return deck.param ? "DoubleDeck" : "SingleDeck";
});

} // namespace
} // namespace meldhaven
