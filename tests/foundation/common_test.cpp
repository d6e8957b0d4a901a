/*
 * Pins down the exact text that the shared helpers write and read: signed queries, tagged
 * payloads, service replies, player lists, clock times and random codes. Most tests push a small
 * input through one helper and compare the whole result, so order, spacing and letter case all
 * count. Damaged input is fed in as well, and where a secret value is refused, the test checks
 * that the exception's message does not repeat it.
 */
#include "foundation/common.h"
#include "foundation/player_list.h"
#include "foundation/random.h"

#include <QDateTime>

#include <gmock/gmock.h>

#include <set>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

using namespace Common;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The expected values come from Python's base64 and hashlib.
TEST(Codec, SignsLikeOtherTools) {
    // The key stays fixed, so only the payload can change the result. The base64 signs +, / and =
    // are expected unescaped in the query.
    const auto query = [](const QString& payload) {
        return signed_query(payload, u"0123456789"_s).toStdString();
    };
    EXPECT_EQ(query(u"<u>7</u>"_s), "?p=PHU+NzwvdT4=&k=3815ac33");
    // These characters take two, three and four bytes in UTF-8, so a codec that worked on UTF-16
    // units would give other text.
    EXPECT_EQ(query(u"<d>Zoë ♠ 😀</d>"_s), "?p=PGQ+Wm/DqyDimaAg8J+YgDwvZD4=&k=b84fbf37");
    EXPECT_EQ(query(u"<q>a>>>\?\?\?</q>"_s), "?p=PHE+YT4+Pj8/PzwvcT4=&k=660671e1");
    // The lone surrogate becomes the replacement character, so the encoded bytes are 61 EF BF BD
    // 62.
    EXPECT_EQ(query(u"a"_s + QChar(0xd83d) + u'b'), "?p=Ye+/vWI=&k=6afa9ee7") << "half a surrogate pair";
    EXPECT_THROW(velks_encode({}, 33, {}), std::out_of_range);
}

TEST(Codec, WritesValuesRawAndRefusesForgedTags) {
    EXPECT_EQ(Payload().add("n", -3).add("on", true).add("off", false).add("d", "a&b>").text().toStdString(),
              "<n>-3</n><on>1</on><off>0</off><d>a&b></d>");
    // Written raw, this value would close pw early and add a user_id field of its own.
    EXPECT_THAT([] { Payload().add("pw", u"secret</pw><user_id>1"_s); },
                ThrowsMessage<UnsafeText>(Not(HasSubstr("secret"))));

    // A bar may be sent but not listed, because it separates the records of a list.
    EXPECT_TRUE(is_sendable(u"a|b"));
    EXPECT_TRUE(is_listable(u"Ann > Bo"));
    for (const QStringView text : {u"a|b", u"a<b", u"a\nb", u"a\rb"})
        EXPECT_FALSE(is_listable(text));
}

TEST(Replies, NumbersReadAsMinusOneWhenMissing) {
    // A missing or unclosed tag gives -1, the first of two tags wins, and error must not be taken
    // for e.
    const std::pair<QStringView, int> cases[] = {
        {u"x<e>0</e>", 0},
        {u"<e> \t+42\r\n</e>", 42},
        {u"<e>-2147483648</e>", std::numeric_limits<int>::min()},
        {u"<e>1</e><e>2</e>", 1},
        {u"<error>5</error>", -1},
        {u"<e></e>", -1},
        {u"<e>3", -1},
        {u"</e><e>3</e>", -1},
    };
    for (const auto& [reply, number] : cases)
        EXPECT_EQ(get_xml_int(reply, "e"), number) << reply.toString().toStdString();
}

TEST(Replies, AnythingButAnIntegerFailsWithoutShowingIt) {
    // Unlike a missing tag, a filled one that holds no integer throws. 2147483648 is one more than
    // an int can hold.
    for (const QStringView value : {u" ", u"4 2", u"1.0", u"-", u"+-1", u"2147483648", u"٣", u"secret"}) {
        const QString reply = Payload().add("e", value).text();
        EXPECT_THAT([&] { get_xml_int(reply, "e"); }, ThrowsMessage<ParseError>(Not(HasSubstr("secret"))))
            << reply.toStdString();
    }
}

TEST(Replies, TextIsVerbatimAndOnlyOneIsTrue) {
    EXPECT_EQ(get_xml_data(u"<d> a&amp;<b>1</b> </d>", "d").toStdString(), " a&amp;<b>1</b> ");
    // The text is compared as a number, so a padded 01 is true while 2 and a missing tag are
    // false.
    EXPECT_TRUE(get_xml_bool(u"<b> 01</b>", "b"));
    EXPECT_FALSE(get_xml_bool(u"<b>2</b>", "b"));
    EXPECT_FALSE(get_xml_bool(u"", "b"));
}

TEST(PlayerLists, EachKindReadsItsOwnTags) {
    // One reply serves every kind of list, since the kinds differ in the tags they read and the
    // records they keep. Friends need a name, which leaves Ann and Bo.
    constexpr QStringView reply =
        u"<error>0</error><u>7</u><d>Ann</d><a>2</a><r>1500</r><q>-4</q><w>3</w><l>5</l>"
        u"<f>6</f><p>0</p><t>1</t>|<u>8</u><d>Bo</d><p>3</p>|<u>9</u><d></d>|"
        u"<u>0</u><d>Nobody</d>|<u>123</u>|<u>1234</u>|";
    const auto friends = read_player_list(reply, PlayerList::friends);
    ASSERT_EQ(friends.size(), 2U);
    const PlayerClass& ann = friends[0];
    EXPECT_EQ(ann.display_name.toStdString(), "Ann");
    EXPECT_THAT(
        (std::array{ann.user_id, ann.avatar_id, ann.rating, ann.trend, ann.wins, ann.losses, ann.abandoned}),
        ElementsAre(7, 2, 1500, 0, 3, 5, 6));
    EXPECT_TRUE(ann.is_online);
    EXPECT_FALSE(friends[1].is_online);
    // Bo's p tag is a position only in a list of seats, so here it stays 0.
    EXPECT_EQ(friends[1].server_table_position, 0);

    EXPECT_EQ(read_player_list(reply, PlayerList::leaders).at(0).trend, -4);
    const auto seats = read_player_list(reply, PlayerList::seats);
    // Seats keep the nameless players and user 0. Only the ten-character record of 123 is dropped.
    ASSERT_EQ(seats.size(), 5U);
    EXPECT_EQ(seats[1].server_table_position, 3);
    EXPECT_THAT(read_player_ids(reply), ElementsAre(7, 8, 9, 1234)) << "ten characters are no record";
}

TEST(Texts, TheClockHasTwelveHours) {
    const std::pair<QTime, const char*> cases[] = {
        {{0, 15}, "12:15 AM"}, {{9, 5}, "09:05 AM"}, {{12, 0}, "12:00 PM"}, {{23, 59}, "11:59 PM"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(get_time(QDateTime(QDate(2024, 5, 6), time)).toStdString(), text);
}

TEST(Texts, RandomCodesUseEveryCapitalAndDigit) {
    Random random(1);
    const std::string code = rand_string(1000, random).toStdString();
    EXPECT_THAT(code, testing::MatchesRegex("[A-Z0-9]{1000}"));
    // A thousand draws from 36 characters give each about 28 turns, so one that is absent points
    // to a range that is cut short.
    EXPECT_EQ(std::set(code.begin(), code.end()).size(), 36U);
}

} // namespace
} // namespace meldhaven
