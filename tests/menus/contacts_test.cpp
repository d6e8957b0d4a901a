#include "menus/account_test.h"

namespace meldhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QString record(int id, const QString& name, const QString& more = {}) {
    return u"<u>%1</u><d>%2</d><a>4</a><r>1042</r><w>12</w><l>9</l><f>2</f>%3|"_s.arg(id).arg(name, more);
}

QString crowd(int count) {
    QString list;
    for (int index = 0; index < count; ++index) {
        list += record(1000 + index, u"Wanderer %1"_s.arg(index));
    }
    return list;
}

struct ContactsTest : AccountTest {
    ContactsTest() { store_session(); }

    void open_with(const QString& friends, const QString& blocked) {
        script("get_friends.php", coded(0) + friends);
        script("get_blocked.php", coded(0) + blocked);
        app.prefs.set_int("FT", 1);
        open_and_settle("Profile");
    }

    void search(const QString& reply, const QString& text = "B") {
        script("send_search.php", reply);
        app.type("SearchText", text);
        tap_and_settle("SearchButton");
    }
};

TEST_F(ContactsTest, FriendsWhoAreOnlineComeFirst) {
    open_with(record(20, "Bob") + record(21, "Cy", "<p>1</p>") + record(22, "Di") +
                  record(23, "Ed", "<t>1</t>"),
              "");
    EXPECT_FALSE(app.prefs.has("FT"));
    EXPECT_THAT(app.texts("FriendName"), ElementsAre("Cy", "Ed", "Bob", "Di"));
    EXPECT_EQ(app.picture("FriendRow_21/Player/Button"), "inner/blue");
    EXPECT_EQ(app.picture("FriendRow_20/Player/Button"), "inner/gray");
    EXPECT_FALSE(app.shown("NoFriends") || app.shown("LogoutButton"));

    app.tap("ProfileToggle");
    EXPECT_TRUE(app.shown("LogoutButton"));
    EXPECT_FALSE(app.shown("SearchText") || app.shown("FriendsArrow"));
}

TEST_F(ContactsTest, AListWithoutRowsSaysWhy) {
    const struct {
        QString reply, friends, blocked;
    } cases[]{
        {coded(0) + '|', "You haven't added any friends", "You haven't blocked any users"},
        {coded(9), "Error retrieving friends...", "Error retrieving blocked users..."},
        {record(20, "Bob"), "Error retrieving friends...", "Error retrieving blocked users..."},
        {no_reply, "Your friends will appear here", "Players you block will appear here"},
        {coded(0) + "<u>x</u><d>Bob</d>", "Your friends will appear here",
         "Players you block will appear here"},
    };
    for (const auto& [reply, friends, blocked] : cases) {
        script("get_friends.php", reply);
        script("get_blocked.php", reply);
        open_and_settle("Profile");
        app.tap("FriendsToggle");
        EXPECT_EQ(app.text("NoFriends"), friends);
        app.tap("BlockedToggle");
        EXPECT_EQ(app.text("NoBlocked"), blocked);
    }
    expect_sound_layout();
}

TEST_F(ContactsTest, OnlyAFittingSearchIsSent) {
    open_with("", "");
    for (const char* text : {"", "123456789012", "<q>"}) {
        search(record(20, "Bob"), text);
        EXPECT_EQ(app.text("SearchText"), "");
    }
    EXPECT_EQ(take_error(), "A search can't contain the < sign...");
    EXPECT_THAT(app.network.payloads("send_search.php"), IsEmpty());

    search(no_reply, "12345678901");
    EXPECT_THAT(app.network.payloads("send_search.php"), ElementsAre("<q>12345678901</q>"));
    EXPECT_FALSE(app.shown("SearchWindow"));

    search(coded(0));
    EXPECT_EQ(app.text("NoResults"), "No players found...");
    app.tap("close_search");
    EXPECT_FALSE(app.shown("SearchWindow"));
}

TEST_F(ContactsTest, AFriendIsListedOnlyOnceTheServiceAgrees) {
    const std::pair<QString, QString> refusals[]{
        {no_reply, "Sorry, there was a connection error. Please try again..."},
        {coded(3), "Sorry, daily maximum friend add limit exceeded..."},
        {coded(1), went_wrong},
        {coded(9), went_wrong},
        {"<error>x</error>", ""},
    };
    const auto add_bob = [&](const QString& reply) {
        script("send_add_friend.php", reply);
        search(record(21, "Bea") + record(20, "Bob"));
        app.tap("SearchRow_20/AddButton");
        EXPECT_EQ(app.text("AddFriendName"), "Bob");
        tap_and_settle("Confirm_Friend");
    };
    open_with("", "");
    for (const auto& [reply, message] : refusals) {
        add_bob(reply);
        EXPECT_EQ(take_error(), message);
        EXPECT_TRUE(app.shown("NoFriends"));
    }
    add_bob("");
    EXPECT_THAT(app.texts("FriendName"), ElementsAre("Bob"));

    search(record(21, "Bea") + record(20, "Bob"));
    EXPECT_FALSE(app.enabled("SearchRow_20/AddButton"));
    EXPECT_TRUE(app.enabled("SearchRow_20/BlockButton") && app.enabled("SearchRow_21/AddButton"));
}

TEST_F(ContactsTest, TheUsersOwnSearchRowOffersNothing) {
    open_with("", "");
    search(record(11, "Ann") + record(20, "Bob"), "Ann");
    EXPECT_TRUE(app.shown("SearchRow_11/DisplayName"));
    EXPECT_FALSE(app.shown("SearchRow_11/AddButton") || app.shown("SearchRow_11/BlockButton"));
    EXPECT_TRUE(app.shown("SearchRow_20/AddButton") && app.shown("SearchRow_20/BlockButton"));
}

TEST_F(ContactsTest, BlockingRemovingAndUnblockingShowAtOnce) {
    app.network.plan = [](const SentRequest& sent) {
        return FakeNetwork::Journey{.request_lost = sent.payload.contains("<sk>")};
    };
    open_with(record(20, "Bob"), "");
    search(record(20, "Bob"));
    app.tap("BlockButton");
    app.tap("Confirm_Block");
    search(record(20, "Bob"));
    EXPECT_FALSE(app.enabled("BlockButton"));
    app.tap("close_search");

    app.tap("remove_friend_click");
    EXPECT_EQ(app.text("ConfirmRemoveText"),
              "Are you sure you you want to remove Bob from your friends list?");
    app.tap("cancel_remove_friend");
    app.tap("remove_friend_click");
    app.tap("confirm_remove_friend");
    EXPECT_EQ(app.text("NoFriends"), "No friends added...");

    app.tap("BlockedToggle");
    app.tap("BlockRow_20/remove_block_click");
    EXPECT_EQ(app.text("ConfirmUnblockText"), "Are you sure you you want to unblock Bob?");
    app.tap("confirm_remove_block");
    EXPECT_EQ(app.text("NoBlocked"), "No blocked users...");

    const QString sender = "<user_id>11</user_id><sk>key-of-ann</sk>";
    EXPECT_THAT(app.network.payloads("send_block_user.php"), ElementsAre(sender + "<block_id>20</block_id>"));
    EXPECT_THAT(app.network.payloads("send_remove_friend.php"),
                ElementsAre(sender + "<friend_id>20</friend_id>"));
    EXPECT_THAT(app.network.payloads("send_remove_block.php"),
                ElementsAre(sender + "<block_id>20</block_id>"));
}

TEST_F(ContactsTest, FullListsTakeNobodyMore) {
    open_with(crowd(399), crowd(99));
    search(record(20, "Maximilianne") + crowd(20));
    expect_sound_layout();
    app.tap("SearchRow_20/AddButton");
    app.tap("Cancel_Friend");
    app.tap("SearchRow_20/BlockButton");
    app.tap("Cancel_Block");

    open_with(crowd(400), crowd(100));
    app.scroll("FriendScrollViewContainer", 1000);
    EXPECT_EQ(app.texts("FriendName").last(), "Wanderer 399");
    expect_sound_layout();
    search(record(20, "Bob"));
    app.tap("AddButton");
    EXPECT_EQ(take_error(), "Maximum friends count exceeded...");
    app.tap("BlockButton");
    EXPECT_EQ(take_error(), "Maximum blocked count exceeded...");
}

TEST_F(ContactsTest, TheWidestNameFitsEveryList) {
    const QString widest = record(20, "WWWWWWWWWWWW", "<p>1</p>");
    open_with(widest, widest);
    search(widest);
    expect_sound_layout();
    app.tap("close_search");
    for (const char* tab : {"FriendsToggle", "BlockedToggle"}) {
        app.tap(tab);
        expect_sound_layout();
    }
}

TEST_F(ContactsTest, APlayersRecordLeadsToTheirPage) {
    open_with(record(20, "Bob"), record(45, "ab c/?é"));
    app.tap("FriendRow_20/Player");
    EXPECT_EQ(app.text("PlayerInfoName"), "Bob");
    app.tap("close_player_info");

    app.tap("BlockedToggle");
    app.tap("BlockRow_45/Player");
    EXPECT_EQ(app.text("PlayerInfoRating"), "1042");
    expect_sound_layout();
    app.tap("View_Online");
    EXPECT_THAT(app.device.opened_urls,
                ElementsAre("https://meldhaven.test/player-profile/ab-c%2F%3F%C3%A9-45"));
}

} // namespace
} // namespace meldhaven
