/*
 * Fills in the form for a scheduled game and checks what it shows, what it sends and when it
 * refuses. The player sees local time while the service gets universal time, so many tests compare
 * the two for the same moment. The fixture sets the clock, reads the form back as one line of text
 * and returns the last request sent. Further tests cover the calendar, the table rules, the choice
 * of friends and the service's answers.
 */
#include "lobby/scheduling.h"
#include "platform/scene/scene_object.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NewScheduledGameTest : SchedulingTest {
    // Refusal is the standing answer, and a test that wants another outcome replaces it.
    NewScheduledGameTest() { app.network.reply_with("send_scheduled_game.php", "<error>2</error>"); }

    // The clock must be set before the visit, because the form proposes its start when it opens.
    void open_at(const char* utc_time) {
        world.clock.set_utc_now(utc(utc_time));
        visit(app, "NewScheduledGame");
    }

    QString shown_start() {
        return u"%1 %2:%3 %4"_s.arg(app.text("DateText"), app.text("SelectHours"), app.text("SelectMinutes"),
                                    app.text("SelectAMPM"));
    }

    // The button decides the place: a player button means that very place, and AddFriendButton
    // means the first empty one.
    void invite(const QString& button, int friend_id) {
        app.tap(button);
        app.tap(u"FriendRow_%1"_s.arg(friend_id));
    }

    /// The game is refused, so the form stays open.
    QString sent_game() {
        // The second of waiting lets the refusal arrive, and its panel is closed so that the form
        // can be used again. Only the last request is returned, which lets a test send several
        // times.
        app.tap("send_scheduled_game");
        app.wait(1s);
        app.tap("close_window");
        return app.network.payloads("send_scheduled_game.php").last();
    }

    QString sent_start() {
        // The form sends nothing without a friend. Inviting into the same place each time merely
        // replaces the friend, so this can be called repeatedly.
        invite("Player1", 12);
        const QString game = sent_game();
        // The fields are joined as they were sent, without leading zeros, so five o'clock in the
        // afternoon reads 17:0.
        const auto field = [&](const char* tag) { return Common::get_xml_data(game, tag); };
        return u"%1-%2-%3 %4:%5"_s.arg(field("year"), field("month"), field("day"), field("hour"),
                                       field("minute"));
    }

    void pick_day(int day) {
        // A slot's number is not its day, so the day is found by the slot's text. In March 2026
        // day 10 is in Slot_17.
        for (SceneObject* slot : app.objects()) {
            if (slot->name().startsWith(u"Slot_") && slot->text() == QString::number(day)) {
                app.tap(*slot);
            }
        }
    }

    /// The month and the selected day, the slots that the month fills, the days that can be tapped and the
    /// slots with today's ring.
    QString calendar() {
        // The picker must be open on a month, since the first and last filled slots are taken
        // without checking for an empty list.
        QList<int> filled;
        QStringList open_days;
        QString rings;
        // A month starts in slot 2 on a Monday and up to slot 8 on a Sunday, so 31 days from a
        // Sunday end in slot 38.
        for (int number = 1; number <= 38; ++number) {
            const SceneObject& slot = app.object(u"Slot_%1"_s.arg(number));
            if (!slot.text().isEmpty()) {
                filled.append(number);
            }
            if (slot.usable()) {
                open_days.append(slot.text());
            }
            if (slot.property("today").toBool()) {
                rings += u", ring %1"_s.arg(number);
            }
        }
        // Only the first and last open days are named, so a closed day between them would not show
        // up here.
        const QString open = open_days.isEmpty() ? u"none"_s : open_days.first() + u'-' + open_days.last();
        return u"%1 %2 %3 %4, slots %5-%6, open %7%8"_s.arg(
            app.text("label_dayOfWeek"), app.text("label_dayNumber"), app.text("label_month"),
            app.text("label_year"), QString::number(filled.first()), QString::number(filled.last()), open,
            rings);
    }
};

TEST_F(NewScheduledGameTest, ProposesTheNextQuarterHourAndSendsItInUniversalTime) {
    // On a quarter exactly, the next one is proposed: 15:00 leads to 15:15. Winter time is five
    // hours behind, so 10:15 AM is sent as 15:15. The last two cases show the same local 1:15 AM
    // but must be sent an hour apart, which the displayed text alone cannot tell.
    const struct {
        const char* what;
        const char* utc_now;
        QString shown;
        QString sent;
    } cases[] = {
        {"on a quarter", "2026-01-05 15:00", "Monday 01/05/2026 10:15 AM", "2026-1-5 15:15"},
        {"before a quarter", "2026-01-05 15:44", "Monday 01/05/2026 10:45 AM", "2026-1-5 15:45"},
        {"noon", "2026-01-05 16:45", "Monday 01/05/2026 12:00 PM", "2026-1-5 17:0"},
        {"next year already in Greenwich", "2027-01-01 00:20", "Thursday 12/31/2026 7:30 PM",
         "2027-1-1 0:30"},
        {"new year's midnight", "2027-01-01 04:50", "Friday 01/01/2027 12:00 AM", "2027-1-1 5:0"},
        {"an hour that spring skips", "2026-03-08 06:50", "Sunday 03/08/2026 2:00 AM", "2026-3-8 7:0"},
        {"autumn's hour, first time", "2026-11-01 05:10", "Sunday 11/01/2026 1:15 AM", "2026-11-1 5:15"},
        {"autumn's hour, second time", "2026-11-01 06:10", "Sunday 11/01/2026 1:15 AM", "2026-11-1 6:15"},
    };
    for (const auto& [what, utc_now, shown, sent] : cases) {
        open_at(utc_now);
        EXPECT_EQ(shown_start(), shown) << what;
        EXPECT_EQ(sent_start(), sent) << what;
    }
}

TEST_F(NewScheduledGameTest, ADateBeyondTheClockChangeTakesThatDatesOffset) {
    // This is still Friday evening, 6 March, in local time. The proposed 7:30 PM is sent as 0:30
    // on the 7th, five hours ahead.
    open_at("2026-03-07 00:20");
    EXPECT_EQ(sent_start(), u"2026-3-7 0:30"_s);

    app.tap("show_date_picker");
    pick_day(10);
    app.tap("update_date");
    EXPECT_EQ(shown_start(), u"Tuesday 03/10/2026 7:30 PM"_s);
    // The 10th lies in summer time, so the same 7:30 PM is only four hours behind and is sent as
    // 23:30.
    EXPECT_EQ(sent_start(), u"2026-3-10 23:30"_s);

    // Entries are counted from 0, so 11 picks the hour 12. As PM, 12:30 is sent as 16:30.
    choose(app, "SelectHours", 11);
    EXPECT_EQ(sent_start(), u"2026-3-10 16:30"_s);
    // Twelve AM is hour 0, not 12. With the minutes at 45, the start is sent as 4:45.
    choose(app, "SelectAMPM", 0);
    choose(app, "SelectMinutes", 3);
    EXPECT_EQ(sent_start(), u"2026-3-10 4:45"_s);
}

TEST_F(NewScheduledGameTest, AStartThatHasPassedIsNeverTaken) {
    // The local time is 10:20 AM, so the proposal is the quarter at 10:30.
    open_at("2026-03-15 14:20");
    const QString proposal = "Sunday 03/15/2026 10:30 AM";
    // A refused choice puts the form back to the proposal, not to the choice before it.
    const auto expect_refusal = [&] {
        EXPECT_EQ(app.text("ErrorText"), u"Can't select time in the past..."_s);
        app.tap("close_window");
        EXPECT_EQ(shown_start(), proposal);
    };
    // Entry 8 is nine o'clock, and 9:30 has passed.
    choose(app, "SelectHours", 8);
    expect_refusal();
    // Entry 1 is a quarter past, and 10:15 is five minutes too late.
    choose(app, "SelectMinutes", 1);
    expect_refusal();
    // The hour goes first. Taking 00 while the hour is still 10 would mean 10:00, which is
    // refused.
    choose(app, "SelectHours", 10);
    choose(app, "SelectMinutes", 0);
    EXPECT_EQ(shown_start(), u"Sunday 03/15/2026 11:00 AM"_s);
    // Ten o'clock is refused, and the form drops back to 10:30 although 11:00 had been accepted.
    choose(app, "SelectHours", 9);
    expect_refusal();

    // Tomorrow any hour is allowed, so 8:30 AM can stand.
    app.tap("show_date_picker");
    pick_day(16);
    app.tap("update_date");
    choose(app, "SelectHours", 7);
    app.tap("show_date_picker");
    // February is past and has no open day, so confirming it leaves the 16th in place.
    app.tap("btn_prevMonth");
    app.tap("update_date");
    EXPECT_EQ(shown_start(), u"Monday 03/16/2026 8:30 AM"_s);

    app.tap("show_date_picker");
    // Going back to today would carry 8:30 AM along, which has passed. The form takes the proposal
    // instead and shows no error.
    app.tap("evtListener_GoToNowday");
    app.tap("update_date");
    EXPECT_FALSE(app.shown("ErrorPanel"));
    EXPECT_EQ(shown_start(), proposal);

    // The form stays open until the hour that it proposed has passed.
    app.wait(45min);
    // At 11:05 the old proposal of 10:30 has passed as well, so this refusal has to end in a new
    // one, 11:15.
    choose(app, "SelectMinutes", 3);
    EXPECT_EQ(app.text("ErrorText"), u"Can't select time in the past..."_s);
    app.tap("close_window");
    EXPECT_EQ(shown_start(), u"Sunday 03/15/2026 11:15 AM"_s);
}

TEST_F(NewScheduledGameTest, TheCalendarMovesByMonthsAndYearsAndClosesThePast) {
    visit(app, "NewScheduledGame");
    app.tap("show_date_picker");
    // The 1st is in slot 8, so today, the 15th, has its ring in slot 22, and the days before it
    // are closed.
    const QString march = "Sunday 15 March 2026, slots 8-38, open 15-31, ring 22";
    EXPECT_EQ(calendar(), march);

    // Each step starts from the state that the last one left. Slot_21 is the 14th, which has
    // passed, so tapping it changes nothing. Moving to another month selects its 1st, except in
    // the current month, where today is selected. Past months can be looked at but have no open
    // day.
    const std::pair<QString, QString> steps[] = {
        {"Slot_21", march},
        {"Slot_38", "Tuesday 31 March 2026, slots 8-38, open 15-31, ring 22"},
        {"btn_nextMonth", "Wednesday 1 April 2026, slots 4-33, open 1-30"},
        {"btn_prevMonth", march},
        {"btn_prevMonth", "Sunday 1 February 2026, slots 8-35, open none"},
        {"btn_prevMonth", "Thursday 1 January 2026, slots 5-35, open none"},
        {"btn_prevMonth", "Monday 1 December 2025, slots 2-32, open none"},
        {"btn_nextYear", "Tuesday 1 December 2026, slots 3-33, open 1-31"},
        {"btn_nextMonth", "Friday 1 January 2027, slots 6-36, open 1-31"},
        {"btn_nextMonth", "Monday 1 February 2027, slots 2-29, open 1-28"},
        {"btn_nextYear", "Tuesday 1 February 2028, slots 3-31, open 1-29"},
        {"Slot_31", "Tuesday 29 February 2028, slots 3-31, open 1-29"},
        {"btn_prevYear", "Monday 1 February 2027, slots 2-29, open 1-28"},
    };
    for (const auto& [button, expected] : steps) {
        app.tap(button);
        EXPECT_EQ(calendar(), expected);
    }

    // Leaving without confirming discards all the browsing, so the picker opens again on today.
    app.back();
    app.tap("show_date_picker");
    EXPECT_EQ(calendar(), march);
}

TEST_F(NewScheduledGameTest, OnlyTheDayLastChosenIsMarked) {
    visit(app, "NewScheduledGame");
    app.tap("show_date_picker");
    // Slots 30 and 31 are the 23rd and 24th, as March starts in slot 8. The other two steps move
    // the mark without a tap on a day.
    const std::pair<QString, QString> steps[] = {
        {"Slot_30", "23"}, {"Slot_31", "24"}, {"btn_nextMonth", "1"}, {"evtListener_GoToNowday", "15"}};
    for (const auto& [button, day] : steps) {
        app.tap(button);
        QStringList marked;
        // All the marked slots are collected, so a mark left behind would appear as a second
        // entry.
        for (const SceneObject* object : app.objects()) {
            if (object->name().startsWith(u"Slot_") && object->property("selected").toBool()) {
                marked.append(object->text());
            }
        }
        EXPECT_EQ(marked, QStringList{day});
    }
}

TEST_F(NewScheduledGameTest, SendsTheWholeFormAndStoresNothing) {
    // The stored deck setting decides the rules that the form starts with. The saved game is there
    // to show that editing them here leaves it alone.
    app.prefs.set_int("doubleDeck", 1);
    app.prefs.set_string("current_game", "a saved game");
    visit(app, "NewScheduledGame");
    EXPECT_EQ(app.text("TableSettingsDisplay"),
              u"Min bid: 35. Points to win: 300. Bid increment: 5. Min tricks: 2. Must have trump marraige. "
              "If multiple teams reach 300 bidding team wins."_s);

    choose(app, "SelectTable", 0);
    app.tap("edit_table");
    app.tap("DecksSelection/Change_Deck");
    // Changing the deck brings its own points to win, before any other rule is touched.
    EXPECT_EQ(app.text("PointsSelection"), u"500"_s);
    // Each control is tapped once, so a button wired to the wrong rule would show in the summary
    // below.
    for (const QString button :
         {"FWD_Points_To_Win", "PREV_Min_Bid", "FWD_Bid_Increment", "FWD_Min_Trick", "PREV_Throw_higher",
          "WinnerMultipleSelection/Switch_Winner", "MustBidSwitch", "MustTrumpMarraigeSwitch"}) {
        app.tap(button);
    }
    EXPECT_EQ(app.text("ThrowHigherSelection"), u"Trump"_s);
    // The label repeats the points to win and has to follow when they change.
    EXPECT_EQ(app.text("WinnerMultipleLabel"), u"Winner if both teams pass 250:"_s);
    app.tap("update_table_settings");
    EXPECT_EQ(app.text("TableSettingsDisplay"),
              u"Min bid: 25. Points to win: 250. Bid increment: 1. Min tricks: 20. Must bid to win. "
              "Must throw higher trumps. If multiple teams reach 250 highest score wins."_s);

    // The third place is filled and the first two stay empty, so they are sent as -1 instead of
    // moving the friend up.
    invite("Player3", 13);
    app.tap("CheckRecurrance");
    EXPECT_EQ(
        sent_game(),
        u"<user_id>11</user_id><player_count>4</player_count><month>3</month><day>15</day>"
        "<year>2026</year><hour>14</hour><minute>15</minute><double_deck>1</double_deck>"
        "<trump_marriage>0</trump_marriage><bidtowin>1</bidtowin><min_trick_points>20</min_trick_points>"
        "<min_bid>25</min_bid><bid_increment>1</bid_increment><points_to_win>250</points_to_win>"
        "<which_winner>1</which_winner><must_throw_higher>2</must_throw_higher><friend1>-1</friend1>"
        "<friend2>-1</friend2><friend3>13</friend3><repeat>2</repeat>"_s);
    EXPECT_THAT(app.saved, IsEmpty());
    EXPECT_TRUE(app.prefs.has("current_game"));

    // Clearing the box disables the interval and sends 0, whatever interval was chosen before.
    app.tap("CheckRecurrance");
    EXPECT_FALSE(app.enabled("Recurrance"));
    EXPECT_TRUE(sent_game().endsWith(u"<repeat>0</repeat>"));
}

TEST_F(NewScheduledGameTest, FriendsFillTheFirstEmptyPlaceOrReplaceTheTappedOne) {
    visit(app, "NewScheduledGame");
    // With no friend chosen the form answers by itself, and no request goes out.
    app.tap("send_scheduled_game");
    EXPECT_EQ(app.text("ErrorText"), u"You must select at least one or more friends to invite..."_s);
    EXPECT_THAT(app.network.payloads("send_scheduled_game.php"), IsEmpty());
    app.tap("close_window");

    // Friend 12 takes the second place as tapped. The two additions then fill the first place and
    // the third, after which the add button is disabled. Tapping the full first place replaces the
    // friend in it with 14.
    invite("Player2", 12);
    invite("AddFriendButton", 13);
    EXPECT_TRUE(app.enabled("AddFriendButton"));
    invite("AddFriendButton", 13);
    EXPECT_FALSE(app.enabled("AddFriendButton"));
    invite("Player1", 14);

    EXPECT_EQ(app.text("Player1/FriendName"), u"Di"_s);
    EXPECT_TRUE(sent_game().contains(u"<friend1>14</friend1><friend2>12</friend2><friend3>13</friend3>"));
}

TEST_F(NewScheduledGameTest, ThePickerListsOnlineFriendsFirstOrSaysWhyThereAreNone) {
    visit(app, "NewScheduledGame");
    app.tap("AddFriendButton");
    QStringList names = app.texts("FriendName");
    // The form's own places use the same label name and are blank while nobody is invited, so the
    // blanks are removed before comparing.
    names.removeAll(QString());
    EXPECT_THAT(names, ElementsAre(u"Cy"_s, u"Di"_s, u"Bob"_s));

    const std::pair<QString, QString> cases[] = {
        {"<error>0</error>", "You haven't added any friends"},
        {"<u>12</u><d>Bob</d>", "Error retrieving friends..."},
    };
    for (const auto& [reply, text] : cases) {
        app.network.reply_with("get_friends.php", reply);
        visit(app, "NewScheduledGame");
        app.tap("AddFriendButton");
        EXPECT_EQ(app.text("NoFriends"), text);
    }
}

TEST_F(NewScheduledGameTest, OnlyAnAcceptedGameLeadsToTheList) {
    visit(app, "NewScheduledGame");
    invite("Player1", 12);
    // Gives the error text if a panel came up, otherwise the scene that was reached. Closing the
    // panel keeps the form ready for the next attempt, with the same friend still invited.
    const auto outcome = [&] {
        app.tap("send_scheduled_game");
        app.wait(1s);
        if (!app.shown("ErrorPanel")) {
            return app.scene();
        }
        const QString text = app.text("ErrorText");
        app.tap("close_window");
        return text;
    };
    app.network.fail("send_scheduled_game.php");
    EXPECT_EQ(outcome(), u"Please check your connection or try again later..."_s);

    // An unknown code such as 9 is treated like 1, and an empty reply means that the game was
    // accepted. That case comes last because it leaves the form.
    const std::pair<QString, QString> cases[] = {
        {"<error>2</error>", "You already have a game scheduled for this time slot..."},
        {"<error>1</error>", "Sorry, An error occurred processing your request..."},
        {"<error>9</error>", "Sorry, An error occurred processing your request..."},
        {"", "Schedule"},
    };
    for (const auto& [reply, expected] : cases) {
        app.network.reply_with("send_scheduled_game.php", reply);
        EXPECT_EQ(outcome(), expected);
    }
}

TEST_F(NewScheduledGameTest, EveryPanelFitsAndCanBeLeftByMouse) {
    visit(app, "NewScheduledGame");
    // No friend is invited in this test, so the send button opens the error panel, which is the
    // fourth one to be measured.
    const std::pair<QString, QString> panels[] = {
        {"show_date_picker", "close_window"},
        {"edit_table", "update_table_settings"},
        {"Player1", "close_window"},
        {"send_scheduled_game", "close_window"},
    };
    for (const auto& [way_in, way_out] : panels) {
        app.tap(way_in);
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty()) << way_in.toStdString();
        app.tap(way_out);
    }
    app.tap("cancel");
    EXPECT_EQ(app.scene(), u"Menu"_s);
}

} // namespace
} // namespace meldhaven
