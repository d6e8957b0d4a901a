/*
 * Plays through the inbox: listing messages, reading and deleting them, following links, adding
 * the sender as a friend and answering invitations. A test describes its messages as small
 * records, which the fixture turns into the service's reply before the scene opens. After that it
 * taps as a player would, then compares the texts on screen and the requests that were sent.
 */
#include "lobby/scheduling.h"
#include "platform/scene/scene_object.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The defaults describe a message that has been read, from a sender who is not yet a friend, so a
// test names only the fields that matter to it. Status 1 stands for unread, type 4 can carry a
// link and type 5 is an invitation.
struct Note {
    int id = 1;
    int type = 1;
    int sender = 20;
    QString body = "Hello";
    int status = 2;
};

struct InboxTest : SchedulingTest {
    void open_with(const std::vector<Note>& notes) {
        QString reply = "<error>0</error>";
        for (const Note& note : notes) {
            // Each arg call fills the lowest marker left, so the calls must follow the numbers.
            // The body goes last, which keeps later values out of any percent sign in it.
            reply += u"|<i>%1</i><t>%2</t><f>%3</f><a>7</a><d>User %3</d><b>Subject %1</b><m>%5</m>"
                     "<r>2026-03-14 09:00:00</r><s>%4</s>"_s.arg(note.id)
                         .arg(note.type)
                         .arg(note.sender)
                         .arg(note.status)
                         .arg(note.body);
        }
        // The reply has to be in place before the visit that shows it.
        app.network.reply_with("get_inbox.php", reply);
        visit(app, "Inbox");
    }

    // The note must keep the default id 1, because that is the row tapped here.
    void read(const Note& note) {
        open_with({note});
        app.tap("InboxRow_1");
    }
};

TEST_F(InboxTest, OpeningMarksReadOnceAndDeletingRemovesAtOnce) {
    // The note with id 0 must not be listed.
    open_with({{.id = 7, .status = 1}, {.id = 0}, {.id = 5}});
    EXPECT_THAT(app.texts("SubjectLabel"), ElementsAre(u"Subject 7"_s, u"Subject 5"_s));
    EXPECT_TRUE(app.object("InboxRow_7").property("unread").toBool());

    // Row 7 is opened twice and row 5 was read before, so a single request, for 7, is expected.
    for (const QString row : {"InboxRow_7", "InboxRow_5", "InboxRow_7"}) {
        app.tap(row);
        app.back();
    }
    EXPECT_FALSE(app.object("InboxRow_7").property("unread").toBool());
    EXPECT_THAT(app.network.payloads("send_read_inbox.php"), ElementsAre(u"<user_id>11</user_id><i>7</i>"_s));

    app.tap("InboxRow_7");
    app.tap("delete_message");
    EXPECT_THAT(app.texts("SubjectLabel"), ElementsAre(u"Subject 5"_s));
    EXPECT_THAT(app.network.payloads("send_delete_inbox.php"),
                ElementsAre(u"<user_id>11</user_id><i>7</i>"_s));
    app.tap("InboxRow_5");
    app.tap("delete_message");
    // An inbox emptied by deleting has another text than one that arrives empty.
    EXPECT_EQ(app.text("NoMessages"), u"You don't have any notifications..."_s);

    app.network.reply_with("get_inbox.php", "");
    visit(app, "Inbox");
    EXPECT_EQ(app.text("NoMessages"), u"No notifications..."_s);
    app.back();
    EXPECT_EQ(app.scene(), u"Menu"_s);
}

TEST_F(InboxTest, OnlyWebLinksOpen) {
    // A link can be offered and still not open: the file and javascript addresses get a button,
    // but tapping it passes nothing to the device. The web addresses arrive with a lower-case
    // scheme and the space as %20.
    const struct {
        int type;
        QString link;
        bool offered;
        QStringList opened;
    } cases[] = {
        {4, "https://example.com/a b?c=1", true, {"https://example.com/a%20b?c=1"}},
        {4, "HTTP://example.com", true, {"http://example.com"}},
        {4, "file:///etc/passwd", true, {}},
        {4, "javascript:alert('https://example.com')", true, {}},
        {4, "x", false, {}},
        {1, "https://example.com", false, {}},
    };
    for (const auto& [type, link, offered, opened] : cases) {
        SCOPED_TRACE(link.toStdString());
        const QString body = u"Look: <url>%1</url>"_s.arg(link);
        read({.type = type, .body = body});
        // The link is cut out of the text only when the button takes its place. Otherwise the body
        // appears whole, tags included.
        EXPECT_EQ(app.text("MessageText"), offered ? u"Look: "_s : body);
        ASSERT_EQ(app.shown("LinkButton"), offered);
        if (offered) {
            app.tap("LinkButton");
        }
        // Taking the list also empties it, so one case cannot pass on the addresses of another.
        EXPECT_EQ(std::exchange(app.device.opened_urls, {}), opened);
    }
}

TEST_F(InboxTest, OnlyAPersonWhoIsNoFriendYetCanBeAdded) {
    for (const int sender : {3, 10, 12}) {
        read({.sender = sender});
        EXPECT_FALSE(app.shown("FriendButton")) << sender;
    }

    // Both notes have the same sender, so adding him from the first must hide the button in the
    // second.
    open_with({{.id = 1}, {.id = 2}});
    app.tap("InboxRow_1");
    app.tap("FriendButton");
    EXPECT_EQ(app.text("AddFriendName"), u"User 20"_s);
    // Going back closes the question without sending, which is why only one request is expected
    // below.
    app.back();
    app.tap("InboxRow_1");
    app.tap("FriendButton");
    app.tap("Confirm_Friend");
    EXPECT_THAT(app.network.payloads("send_add_friend.php"),
                ElementsAre(u"<user_id>11</user_id><sk>key</sk><friend_id>20</friend_id>"_s));
    app.tap("InboxRow_2");
    EXPECT_FALSE(app.shown("FriendButton"));
}

TEST_F(InboxTest, AnInvitationIsAnsweredOnlyForItsOwnGame) {
    const QString date = "<dt>2026-03-17 00:30:00</dt>";
    // Only the first invitation can be answered. The others have no game number, the number 1, one
    // that is not a number, and a date that cannot be read.
    open_with({{.id = 1, .type = 5, .body = u"Play?<sg>8</sg>"_s + date},
               {.id = 2, .type = 5, .body = u"Play?"_s + date},
               {.id = 3, .type = 5, .body = u"Play?<sg>1</sg>"_s + date},
               {.id = 4, .type = 5, .body = u"Play?<sg>x</sg>"_s + date},
               {.id = 5, .type = 5, .body = "Play?<sg>9</sg><dt>soon</dt>"}});
    app.tap("InboxRow_1");
    // Half past midnight in universal time on the 17th is still the evening of the 16th here, four
    // hours behind.
    EXPECT_EQ(app.text("DateText"), u"Monday 3/16/2026 08:30 PM"_s);
    app.tap("Accept_Invite");

    for (int id = 2; id <= 5; ++id) {
        app.tap(u"InboxRow_%1"_s.arg(id));
        EXPECT_EQ(app.text("InviteText"), u"Play?"_s);
        EXPECT_FALSE(app.enabled("Accept_Invite") || app.enabled("Decline_Invite")) << id;
        app.tap("close_window");
    }

    app.tap("InboxRow_1");
    app.tap("Decline_Invite");
    // The requests carry the game number 8, not the message id 1. One per endpoint also shows that
    // the four disabled invitations sent nothing.
    for (const QString endpoint : {"send_accept_invite.php", "send_decline_invite.php"}) {
        EXPECT_THAT(app.network.payloads(endpoint), ElementsAre(u"<user_id>11</user_id><sg_id>8</sg_id>"_s));
    }
}

TEST_F(InboxTest, LongTextsAreSmallerAndEveryPanelFits) {
    // The first two bodies sit on either side of the limit: 59 characters keep size 28, and 60
    // drop to 24.
    open_with({{.id = 1, .body = QString(59, u'a')},
               {.id = 2, .body = QString(60, u'a')},
               {.id = 3, .type = 4, .body = u"Many words. "_s.repeated(200) + u"<url>http://a.b</url>"_s},
               {.id = 4, .type = 5, .body = "Play?<sg>2</sg><dt>2026-12-30 23:30:00</dt>"}});
    for (const auto& [row, size] : {std::pair("InboxRow_1", 28), {"InboxRow_2", 24}, {"InboxRow_3", 24}}) {
        app.tap(row);
        EXPECT_EQ(app.object("MessageText").property("fontSize").toInt(), size);
        EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
        // The friend question is opened and cancelled to get back from the message before the next
        // row is tapped.
        app.tap("FriendButton");
        app.tap("Cancel_Friend");
    }
    app.tap("InboxRow_4");
    EXPECT_THAT(app.layout_faults_in_all_windows(), IsEmpty());
}

} // namespace
} // namespace meldhaven
