// Accounts, friends, pictures and the inbox.
#include "service/scripted_game.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace meldhaven::service {
namespace {

using Ids = std::vector<int>;

// Checks accounts, friends, blocks, messages and pictures through the requests a client would
// send. Changes to an account, its friends or its blocks carry a session, while lists and the
// inbox are read with the user id alone. Most tests make a change through one endpoint and look
// for its effect through another, so a success code by itself does not satisfy them.
class PeopleTest : public ServiceTest {
protected:
    Answer info(int user_id) { return ask("get_user_info", {{"v", 12}, {"u", user_id}, {"s", 2}}); }
    int befriend(const Account& user, int id) {
        return code("send_add_friend", user.session() + Tags{{"friend_id", id}});
    }
    Ids list(const char* endpoint, const Account& user) { return ask(endpoint, {{"u", user.id}}).user_ids(); }
    std::vector<Answer> inbox(const Account& user) { return ask("get_inbox", {{"u", user.id}}).records(); }
    // Goes straight to `handle` and not through `ask`, so neither `copies` nor `before_request`
    // applies. The field and the file are passed on unchanged, which lets tests send ones that
    // must be refused.
    Answer upload(const QString& field, const QString& value, const QByteArray& file) {
        return {
            QString::fromUtf8(service->handle({"/apps/image_upload.php", {{field, value}}, file}, now).body)};
    }
};

TEST_F(PeopleTest, SignUpThenLogIn) {
    const Account ann = sign_up(u"Änn"_s);
    // The ids up to 10 are not given to people. Robots have the lowest ones, and 10 is the sender
    // of the welcome message.
    EXPECT_EQ(ann.id, 11);
    // Case and surrounding blanks do not matter in an address, and the lower case has to work
    // beyond ASCII.
    const Answer login = log_in(u"änn@EXAMPLE.org "_s, test_password);
    EXPECT_EQ(login.number("user_id"), ann.id);
    EXPECT_EQ(login.text("display_name"), u"Änn"_s);
    EXPECT_EQ(login.number("avatar_id"), 5);
    // Each login opens a new session with its own key, beside the one from signing up.
    EXPECT_NE(login.text("sk"), ann.key);
    EXPECT_EQ(log_in(u"änn@example.org"_s, u"secret-two"_s).code(), 1);
    // SQL in the address is only text that matches no account, so it gives the same code as a
    // wrong password.
    EXPECT_EQ(log_in(u"' OR 1=1 --"_s, test_password).code(), 1);
    EXPECT_EQ(info(ann.id).text("email"), u"änn@example.org"_s);
}

TEST_F(PeopleTest, SignUpSaysWhatIsWrong) {
    sign_up(u"Ann"_s);
    // Every case below puts one bad tag in front of these good ones, so that tag alone can be the
    // cause of the refusal. The password has six characters, just enough, as the five of "short"
    // are too few.
    const Tags valid{{"version", 12},
                     {"display_name", "Bo"},
                     {"email", "bo@example.org"},
                     {"password", "secret"},
                     {"avatar_id", 1}};
    // Code 2 is for a malformed address and 3 for an unsupported version. Code 1 covers the rest,
    // including an address that is taken in another case.
    const std::pair<Tag, int> cases[] = {
        {{"email", "ANN@example.org"}, 1},  {{"email", "bo.example.org"}, 2},
        {{"email", "b\no@example.org"}, 2}, {{"version", 11}, 3},
        {{"password", "short"}, 1},         {{"display_name", ""}, 1},
        {{"display_name", "a|b"}, 1},       {{"display_name", "a<b"}, 1},
        {{"display_name", "a\nb"}, 1},
    };
    // The first of two equal tags is the one that is read.
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(code("new_user", Tags{tag} + valid), expected) << tag.value.toStdString();
    // `Ann` got 11 and this account gets 12, so the refused attempts used up no id.
    EXPECT_EQ(ask("new_user", valid).number("user_id"), 12);
}

TEST_F(PeopleTest, ATemporaryPasswordWorksForAnHourBesideTheOldOne) {
    const QString email = u"ann@example.org"_s;
    sign_up(u"Ann"_s);
    EXPECT_EQ(code("password_reset", {{"version", 12}, {"email", "bo@example.org"}}), 1);
    EXPECT_EQ(code("password_reset", {{"version", 12}, {"email", email}}), 0);
    ASSERT_EQ(service->outbox().size(), 1U);
    EXPECT_EQ(service->outbox()[0].to, email);
    // The temporary password is the last line of the mail.
    const QString temporary = service->outbox()[0].text.section(u'\n', -1);

    wait(59min);
    EXPECT_EQ(log_in(email, temporary).code(), 0);
    EXPECT_EQ(log_in(email, test_password).code(), 0);
    // Exactly one hour has now passed, and that is already too late.
    wait(1min);
    EXPECT_EQ(log_in(email, temporary).code(), 1);
}

TEST_F(PeopleTest, ANewPasswordEndsTheOldOneAndOtherDevicesSessions) {
    const Account ann = sign_up(u"Ann"_s);
    // A second session of the same user, to tell apart the one that changes the password from the
    // one that does not.
    const Account other_device{ann.id, log_in(u"ann@example.org"_s, test_password).text("sk")};
    const Tags change{
        {"version", 12}, {"display_name", "Annie"}, {"password", "secret-two"}, {"avatar_id", 7}};
    EXPECT_EQ(code("update_user", ann.session() + change), 0);

    EXPECT_EQ(log_in(u"ann@example.org"_s, test_password).code(), 1);
    EXPECT_EQ(log_in(u"ann@example.org"_s, u"secret-two"_s).text("display_name"), u"Annie"_s);
    EXPECT_EQ(code("update_avatar", other_device.session() + change), 1);
    // The session that made the change goes on. Only the others have to log in again.
    EXPECT_EQ(code("update_avatar", ann.session() + change), 0);
    EXPECT_EQ(info(ann.id).number("avatar_id"), 7);
}

TEST_F(PeopleTest, AnotherUsersSessionKeyOpensNothing) {
    const auto people = sign_up_several(3);
    const Account& victim = people[0];
    // `people[2]` becomes both a friend and blocked, so that the forged removals below have
    // something to remove.
    befriend(victim, people[2].id);
    code("send_block_user", victim.session() + Tags{{"block_id", people[2].id}});
    const auto state = [&] {
        return std::tuple(info(victim.id).body, list("get_friends", victim), list("get_blocked", victim));
    };
    const auto before = state();

    // A real user id with a real key that belongs to somebody else. Checking only that the key
    // exists would let this through.
    const Tags forged =
        Account{victim.id, people[1].key}.session() +
        Tags{{"version", 12}, {"display_name", "Mine"}, {"password", "mine-now"}, {"avatar_id", 9}};
    for (const char* endpoint : {"update_user", "update_avatar", "delete_user"})
        EXPECT_EQ(code(endpoint, forged), 1) << endpoint;
    // `people[1]` is new to both lists and `people[2]` is on both, so adding and removing would
    // each leave a mark if they worked. Both id tags are sent because the endpoints differ in
    // which one they read.
    for (const char* endpoint :
         {"send_add_friend", "send_remove_friend", "send_block_user", "send_remove_block"})
        for (const int id : {people[1].id, people[2].id})
            EXPECT_EQ(code(endpoint, forged + Tags{{"friend_id", id}, {"block_id", id}}), 1) << endpoint;
    // This endpoint has a code of its own for a bad session, because 1 already means that the
    // table is refused.
    EXPECT_EQ(code("enter_table", forged + Tags{{"tb_id", 3}}), 4);
    EXPECT_TRUE(state() == before);
}

TEST_F(PeopleTest, ADeletedAccountLeavesNoTraceAndItsGameGoesOn) {
    const auto people = sign_up_several(2);
    befriend(people[0], people[1].id);
    befriend(people[1], people[0].id);
    schedule(people[1].id, now.addDays(1), {people[0].id, -1, -1});
    ScriptedGame game(*this, people);

    EXPECT_EQ(code("delete_user", people[1].session()), 0);
    EXPECT_EQ(log_in(u"player2@example.org"_s, test_password).code(), 1);
    EXPECT_EQ(list("get_friends", people[0]), Ids{});
    // Only the welcome is left. The notice of the friendship and the invitation went with the
    // account that caused them.
    EXPECT_EQ(inbox(people[0]).size(), 1U);
    EXPECT_TRUE(scheduled_games(people[0].id).empty());
    game.play_to_end();
    // The name and address are free again, but the id is not reused, so old references cannot
    // point to the new person.
    EXPECT_GT(sign_up(u"Player2"_s).id, people[1].id);
}

TEST_F(PeopleTest, FriendsAndBlocksAreReadBack) {
    const auto people = sign_up_several(3);
    const Account& user = people[0];
    // Long enough for nobody to count as online any more. Whoever is online below must have sent a
    // request after this.
    wait(1h);
    // Adding the same friend twice succeeds both times but sends one notice.
    for (const int id : {people[1].id, people[1].id, people[2].id})
        EXPECT_EQ(befriend(user, id), 0);
    // The user's own id, a robot, the sender of the welcome and an unknown id.
    for (const int id : {user.id, 1, 10, 999})
        EXPECT_EQ(befriend(user, id), 1) << id;
    // This request also brings `people[1]` online, which the check of `friends[0]` relies on.
    // `people[2]` has asked for nothing since the hour passed.
    EXPECT_EQ(inbox(people[1]).size(), 2U) << "a welcome and one notice";

    const auto friends = read_player_list(ask("get_friends", {{"u", user.id}}).body, PlayerList::friends);
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_EQ(friends[0].display_name, u"Player2"_s);
    EXPECT_EQ(friends[0].rating, 1000);
    EXPECT_TRUE(friends[0].is_online);
    EXPECT_FALSE(friends[1].is_online);

    code("send_remove_friend", user.session() + Tags{{"friend_id", people[1].id}});
    EXPECT_EQ(list("get_friends", user), Ids{people[2].id});
    code("send_block_user", user.session() + Tags{{"block_id", people[1].id}});
    EXPECT_EQ(list("get_blocked", user), Ids{people[1].id});
    // The blocked user still tries, and the inbox keeps its single welcome.
    befriend(people[1], user.id);
    EXPECT_EQ(inbox(user).size(), 1U) << "a blocked user's notice is not delivered";
    code("send_remove_block", user.session() + Tags{{"block_id", people[1].id}});
    EXPECT_EQ(list("get_blocked", user), Ids{});
}

TEST_F(PeopleTest, TwentyNewFriendsADay) {
    const auto people = sign_up_several(22);
    for (int index = 1; index <= 20; ++index)
        EXPECT_EQ(befriend(people[0], people[index].id), 0);
    code("send_remove_friend", people[0].session() + Tags{{"friend_id", people[1].id}});
    // The limit counts additions and not current friends: one of the 20 was removed, yet the next
    // is refused with code 3.
    EXPECT_EQ(befriend(people[0], people[21].id), 3);
    EXPECT_EQ(list("get_friends", people[0]).size(), 19U);
    // From noon to midnight. The limit goes by calendar day, so twelve hours are enough.
    wait(12h);
    EXPECT_EQ(befriend(people[0], people[21].id), 0);
}

TEST_F(PeopleTest, SearchFindsPeopleByAnyPieceOfTheName) {
    const int jo = sign_up(u"Joëlle"_s).id;
    const int odd = sign_up(u"100%"_s).id;
    const auto found = [&](QStringView text) { return ask("send_search", {{"q", text}}).user_ids(); };
    // Upper case finds lower case, also outside ASCII.
    EXPECT_EQ(found(u"OË"), Ids{jo});
    // A percent sign is searched for as itself. As a wildcard it would match every name.
    EXPECT_EQ(found(u"%"), Ids{odd});
    EXPECT_EQ(found(u"Bodley"), Ids{});
}

TEST_F(PeopleTest, TheInboxCountsReadsAndDeletesOnlyItsOwnersMessages) {
    const auto people = sign_up_several(2);
    const Answer welcome = inbox(people[0]).at(0);
    EXPECT_EQ(welcome.number("t"), 4);
    EXPECT_EQ(welcome.number("f"), 10);
    EXPECT_EQ(welcome.text("r"), u"2027-01-29 12:00:00"_s);
    EXPECT_EQ(welcome.section("m").text("url"), u"http://127.0.0.1/"_s);
    const auto act = [&](const char* endpoint, const Account& user) {
        return code(endpoint, {{"user_id", user.id}, {"i", welcome.number("i")}});
    };

    // Somebody else's message is refused as if it did not exist, and the unread count `nm` of its
    // owner stays at 1.
    EXPECT_EQ(act("send_read_inbox", people[1]), 1);
    EXPECT_EQ(act("send_delete_inbox", people[1]), 1);
    EXPECT_EQ(info(people[0].id).number("nm"), 1);
    act("send_read_inbox", people[0]);
    // `s` is 2 for a message that has been read. It stays in the inbox until it is deleted, but no
    // longer counts in `nm`.
    EXPECT_EQ(inbox(people[0]).at(0).number("s"), 2);
    EXPECT_EQ(info(people[0].id).number("nm"), 0);
    act("send_delete_inbox", people[0]);
    EXPECT_TRUE(inbox(people[0]).empty());
}

TEST_F(PeopleTest, AnUploadIsServedBackButChangesNoAvatar) {
    const Account ann = sign_up(u"Ann"_s);
    const QString id = QString::number(ann.id);
    const QByteArray jpeg = tiny_jpeg();
    // The filler goes in before the last two bytes, so the beginning and end remain those of a
    // JPEG and only the size is wrong.
    const QByteArray too_large = jpeg.chopped(2) + QByteArray(max_picture_bytes, 'x') + jpeg.last(2);
    // Nothing at all, another format, a missing last byte, too many bytes, and the right first and
    // last bytes around something that is no picture.
    for (const QByteArray& file : {QByteArray(), QByteArray("\x89PNG"), jpeg.chopped(1), too_large,
                                   QByteArray("\xff\xd8<script>\xff\xd9")})
        EXPECT_EQ(upload(u"user_id"_s, id, file).body, u"<error>1</error>"_s);
    EXPECT_EQ(upload(u"user_id"_s, u"99"_s, jpeg).code(), 1);
    EXPECT_EQ(upload(u"device_id"_s, u"../x"_s, jpeg).code(), 1);

    EXPECT_EQ(upload(u"user_id"_s, id, jpeg).number("avatar_id"), 100);
    // Numbers for uploads start at 100, and the same picture sent again gets a new one.
    EXPECT_EQ(upload(u"device_id"_s, u"ABCDEF123456"_s, jpeg).number("avatar_id"), 101);
    EXPECT_EQ(info(ann.id).number("avatar_id"), 5);
    EXPECT_EQ(get(u"/apps/userpics/100.jpg"_s).body, jpeg);
    EXPECT_EQ(get(u"/apps/userpics/100.jpg"_s).content_type, "image/jpeg");
    // One number that was never given out, and names that are not simply a number and `.jpg`. None
    // of them may reach a file, not even the one that leads back to an existing picture.
    for (const QString& name :
         {u"102.jpg"_s, u"../meldhaven.db"_s, u"100.jpg/../100.jpg"_s, u"%2e%2e/100.jpg"_s, u""_s})
        EXPECT_EQ(get(u"/apps/userpics/"_s + name).status, 404);

    EXPECT_EQ(code("update_avatar", ann.session() + Tags{{"version", 12}, {"avatar_id", 102}}), 1);
    // Only now does the avatar change. An uploaded picture has to be chosen by a user with a
    // session, and it has to exist.
    EXPECT_EQ(code("update_avatar", ann.session() + Tags{{"version", 12}, {"avatar_id", 100}}), 0);
}

TEST_F(PeopleTest, TheDataFolderOutlastsARestartAndGivesNothingAway) {
    const QTemporaryDir parent;
    const QString folder = parent.filePath(u"data"_s);
    // Starts over with a folder on disk, where the fixture's own service was given none. Accounts
    // made before this line would be lost.
    restart(folder);
    const auto people = sign_up_several(2);
    befriend(people[0], people[1].id);
    schedule(people[0].id, now.addDays(1), {people[1].id, -1, -1});
    code("password_reset", {{"version", 12}, {"email", "player1@example.org"}});
    ScriptedGame game(*this, people);
    game.play_to_end();
    // Joins the replies that depend on stored messages, plans and results, so that one comparison
    // covers them all.
    const auto everything = [&] {
        QString all;
        for (const char* endpoint : {"get_inbox", "get_scheduled_games", "get_user_stats", "get_best_hand"})
            all += ask(endpoint, {{"u", people[1].id}}).body;
        return all;
    };
    const QString before = everything();

    restart(folder);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(list("get_friends", people[0]), Ids{people[1].id});
    EXPECT_EQ(befriend(people[1], people[0].id), 0) << "the session still holds";
    // A new game must not get the id of one from before the restart, since clients may still ask
    // for that one, as the pulse below does.
    EXPECT_NE(new_game(people[0].id).number("game_id"), game.id);
    const Answer pulse = game.send("second_pulse", LocalSeat::user);
    EXPECT_EQ(pulse.code(), 0);
    EXPECT_EQ(pulse.number("s"), 9);

    // The one mail is the password reset from above.
    EXPECT_EQ(QDir(folder + u"/outbox"_s).entryList(QDir::Files).size(), 1);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Begins at the parent, so the permissions of the data folder itself are checked along with
    // all that lies in it.
    for (QDirIterator entries(parent.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        QFile file(entries.next());
        EXPECT_FALSE(file.permissions() & others) << file.fileName().toStdString();
        // A folder has no content to read and counts as empty. Its permissions have been checked
        // already.
        const QByteArray content =
            entries.fileInfo().isFile() && file.open(QFile::ReadOnly) ? file.readAll() : "";
        // The password, the session key and the salt must not appear in plain form in any file,
        // the database and the mail included.
        for (const QString& secret : {test_password, people[0].key, test_salt})
            EXPECT_FALSE(content.contains(secret.toUtf8())) << file.fileName().toStdString();
    }
}

} // namespace
} // namespace meldhaven::service
