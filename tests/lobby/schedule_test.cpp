/*
 * Feeds the schedule screen hand-written lists of games and checks the rows, the details of a
 * tapped game and the requests that its buttons send. game() writes one entry of a reply,
 * open_with() stores the reply and only then opens the screen, and the tests find a row by its
 * game's id. The user is number 11, and whether that is also the host's id decides which buttons
 * and replacements a game offers.
 */
#include "lobby/scheduling.h"
#include "platform/scene/scene_object.h"
#include "support/screen_query.h"

#include <QQuickItem>

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int me = 11;
constexpr int stranger = 20;

/// The first invitee's place is empty, Bob has declined and Cy has accepted.
QString game(int id, int host_id, const QString& host, const QString& utc_start) {
    // The id is used twice, for the entry and for its code, so game 2 has CODE02. Passing all the
    // values to one arg() call fills them in a single pass, so a percent sign in a host's name
    // could not be taken for a placeholder.
    return u"|<i>%1</i><c>CODE0%1</c><t>3</t><h>%2</h><hd>%3</hd><ha>5</ha><n>%4</n><r>0</r><p1></p1>"
           "<p2><u>12</u><d>Bob</d><a>2</a><is>2</is></p2><p3><u>13</u><d>Cy</d><a>3</a><is>1</is></p3>"_s
               .arg(QString::number(id), QString::number(host_id), host, utc_start);
}

/// Where the label's letters are drawn, in window pixels.
QRectF lettering(const SceneObject& label) {
    // A label can be larger than its text, so the text item inside it is measured. Without one the
    // result is an empty rectangle, which no row contains, so the caller's check fails instead of
    // passing unnoticed.
    for (const QQuickItem* child : label.childItems()) {
        if (child->inherits("QQuickText")) {
            return rect_of(*child);
        }
    }
    return {};
}

struct ScheduleTest : SchedulingTest {
    void open_with(const QString& reply) {
        app.network.reply_with("get_scheduled_games.php", reply);
        visit(app, "Schedule");
    }

    /// Game 2 is the user's own, game 3 a stranger's.
    void open_two_games() {
        open_with(u"<error>0</error><count>2</count>"_s + game(2, me, "Ann", "2026-03-17 00:30:00") +
                  game(3, stranger, "Maximilian Rex", "2027-01-01 01:00:00"));
    }

    QStringList actions() {
        QStringList shown{"JoinButton", "CancelButton", "DeclineButton"};
        // What remains keeps the order of the list above, whatever the layout on the screen, so
        // tests can compare it with ElementsAre.
        shown.removeIf([this](const QString& button) { return !app.shown(button); });
        return shown;
    }
};

TEST_F(ScheduleTest, ListsGamesInLocalTimeAndShowsTheirInvitees) {
    open_two_games();
    EXPECT_THAT(app.network.payloads("get_scheduled_games.php"), ElementsAre(u"<u>11</u>"_s));
    EXPECT_THAT(app.texts("Host"), ElementsAre(u"Ann's Table"_s, u"Maximilian Rex's Table"_s));
    // Both starts fall on the day before in local time. In March local time is four hours behind
    // UTC, so 00:30 on the 17th is 08:30 PM on the 16th; in winter it is five, so 01:00 on 1
    // January is 08:00 PM on 31 December.
    EXPECT_THAT(app.texts("Date"), ElementsAre(u"Mon 3/16/2026"_s, u"Thu 12/31/2026"_s));
    EXPECT_THAT(app.texts("Time"), ElementsAre(u"08:30 PM"_s, u"08:00 PM"_s));

    app.tap("ScheduleRow_2");
    EXPECT_EQ(app.text("GameDate"), u"Monday 3/16/2026 08:30 PM"_s);
    // The empty place comes first in the reply but last on the screen. Player1 is therefore Bob,
    // Player2 is Cy and Player3 is the free place, which the replacement test builds on.
    EXPECT_THAT(invitees_shown(app), ElementsAre(u"Bob:Declined"_s, u"Cy:Accepted"_s, u"Player:"_s));
}

TEST_F(ScheduleTest, LongerHostNamesAreSmaller) {
    // The lengths sit on both sides of each step: 7 letters get size 22, 8 to 12 get 18, and 13
    // get 16.
    const std::pair<QString, int> cases[] = {
        {"Abcdefg", 22}, {"Abcdefgh", 18}, {"Abcdefghijkl", 18}, {"Abcdefghijklm", 16}};
    QString reply = "<error>0</error>";
    for (int id = 2; const auto& [host, size] : cases) {
        reply += game(id++, stranger, host, "2026-03-17 00:30:00");
    }
    open_with(reply);
    // Ids start again at 2 so that each case meets the row built from it above.
    for (int id = 2; const auto& [host, size] : cases) {
        EXPECT_EQ(app.object(u"ScheduleRow_%1/Host"_s.arg(id++)).property("fontSize").toInt(), size)
            << host.toStdString();
    }
}

TEST_F(ScheduleTest, TheWholeTitleShowsForTheWidestNamesThatSignUpTakes) {
    // Twelve characters are the most that sign-up takes; twelve wide ones need a second line.
    open_with(u"<error>0</error>"_s + game(2, stranger, "WWWWWWWWWWWW", "2026-03-15 14:10:00") +
              game(3, stranger, "MMMMMMMMMMMM", "2026-03-17 00:30:00") +
              game(4, stranger, "Ann", "2026-03-17 00:30:00"));
    for (const QSize window : {narrow_window, QSize(540, 960), square_window, wide_window, QSize(960, 540)}) {
        app.resize(window);
        EXPECT_THAT(app.layout_faults(), IsEmpty()) << window.width() << " by " << window.height();
        for (const QString row : {"ScheduleRow_2", "ScheduleRow_3", "ScheduleRow_4"}) {
            const QRectF title = lettering(app.object(row + u"/Host"_s));
            EXPECT_TRUE(rect_of(app.object(row)).contains(title)) << row.toStdString();
            // The letters must stay inside the row, end above the date and stop left of the time.
            // The labels' own boxes would not show an overflow, hence the measured lettering.
            EXPECT_LE(title.bottom(), lettering(app.object(row + u"/Date"_s)).top()) << row.toStdString();
            EXPECT_LE(title.right(), lettering(app.object(row + u"/Time"_s)).left()) << row.toStdString();
        }
    }
}

TEST_F(ScheduleTest, SaysWhyThereAreNoRows) {
    const QString good = game(2, me, "Ann", "2026-03-17 00:30:00");
    const std::pair<QString, QString> cases[] = {
        {u"<count>1</count>"_s + good, "Error retrieving schedule..."},
        {u"<error>0</error><count>0</count>"_s + good, "You don't have any scheduled games..."},
        {u"<error>0</error>"_s + game(0, me, "Ann", "") + game(4, me, "", "2026-03-17 00:30:00"),
         "You don't have any scheduled games..."},
        {u"<error>0</error>"_s + good + game(4, me, "Ann", "some day"), ""},
    };
    for (const auto& [reply, text] : cases) {
        open_with(reply);
        EXPECT_EQ(app.texts("NoGames").join(u""), text);
        EXPECT_FALSE(app.shown("Host"));
    }
    app.tap("Change_Scene");
    EXPECT_EQ(app.scene(), u"NewScheduledGame"_s);
}

TEST_F(ScheduleTest, AGameCanOnlyBeJoinedFromUnderAQuarterOfAnHourBefore) {
    const struct {
        int seconds_away;
        QString date;
        QString action;
    } cases[] = {
        {15 * 60, "Sunday 3/15/2026 11:00 AM", "CancelButton"},
        {15 * 60 - 1, "Starting in 14 minutes...", "JoinButton"},
        {-210, "Starting in -3 minutes...", "JoinButton"},
    };
    for (const auto& [seconds_away, date, action] : cases) {
        // The clock is set one second earlier than the table says, so the distance in the table is
        // reached a second later: 15 * 60 sets 14:44:59, and 15 * 60 - 1 sets 14:45:00.
        world.clock.set_utc_now(utc("2026-03-15 15:00").addSecs(-seconds_away - 1));
        open_with(u"<error>0</error>"_s + game(2, me, "Ann", "2026-03-15 15:00:00"));
        const bool soon = action == u"JoinButton";
        const SceneObject& row = app.object("ScheduleRow_2");
        EXPECT_EQ(row.property("soon").toBool(), soon);
        EXPECT_EQ(row.property("color").value<QColor>() == QColor::fromRgbF(0.5, 1, 0.5), soon);
        app.tap("ScheduleRow_2");
        EXPECT_EQ(app.text("GameDate"), date);
        EXPECT_THAT(actions(), ElementsAre(action));
    }
}

TEST_F(ScheduleTest, CancellingAndDecliningAskFirstAndDoNotWaitForTheService) {
    open_two_games();
    // Cut off only after the list has loaded. From here on no answer can arrive, so whatever
    // changes on the screen is done by the app itself.
    app.network.connected = false;
    app.tap("ScheduleRow_2");
    app.tap("CancelButton");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    // More than one window has a close button of this name. The last one belongs to the question,
    // and closing it leaves the game's details open, so CancelButton can be tapped again below.
    app.tap(*app.objects("close_window").last());
    EXPECT_THAT(app.network.payloads("send_cancel_game.php"), IsEmpty());
    app.tap("CancelButton");
    app.tap("cancel_game");
    EXPECT_THAT(app.network.payloads("send_cancel_game.php"),
                ElementsAre(u"<user_id>11</user_id><sg_id>2</sg_id>"_s));

    app.tap("ScheduleRow_3");
    EXPECT_THAT(actions(), ElementsAre(u"DeclineButton"_s));
    app.tap("DeclineButton");
    app.tap("decline_invite");
    EXPECT_THAT(app.network.payloads("send_decline_invite.php"),
                ElementsAre(u"<user_id>11</user_id><sg_id>3</sg_id>"_s));
    // The list is empty without having been loaded again: both games were taken off as soon as the
    // user confirmed.
    EXPECT_EQ(app.text("NoGames"), u"You don't have any scheduled games..."_s);
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("MenuButton");
    EXPECT_EQ(app.scene(), u"Menu"_s);
}

TEST_F(ScheduleTest, OnlyTheHostReplacesAndOnlyWhoDeclined) {
    open_two_games();
    app.tap("ScheduleRow_3");
    // Bob has declined here too, so the only thing that rules out a replacement is that a stranger
    // hosts the game.
    app.tap("Player1");
    EXPECT_FALSE(app.shown("UpdateInvite"));
    app.tap("close_window");

    app.tap("ScheduleRow_2");
    // The user hosts this game, but Cy has accepted and the third place has nobody to replace.
    app.tap("Player2");
    app.tap("Player3");
    EXPECT_FALSE(app.shown("UpdateInvite"));

    app.network.fail("send_update_invite.php");
    app.tap("Player1");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
    app.tap("choose_replacement");
    app.tap("FriendRow_14");
    app.wait(1s);
    EXPECT_THAT(app.network.payloads("send_update_invite.php"),
                ElementsAre(u"<user_id>11</user_id><sg_id>2</sg_id><rid>12</rid><fid>14</fid>"_s));
    // The request has failed by now, yet Di stands in Bob's place as pending: the details change
    // without waiting for the service to agree.
    EXPECT_EQ(app.text("Player1Name"), u"Di"_s);
    EXPECT_EQ(app.text("Player1Status"), u"Pending"_s);

    app.back();
    EXPECT_EQ(app.scene(), u"Menu"_s);
}

} // namespace
} // namespace meldhaven
