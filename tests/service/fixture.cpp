/*
 * Turns short test calls into signed requests to a Service held in memory and reads the replies
 * back as Answer objects. The helpers for accounts, games and schedules build a list of tags and
 * pass it to ask, which runs the optional before_request hook and then hands over to ask_once.
 * That one writes the tags as payload text, signs it and sends it.
 */
#include "service/fixture.h"

namespace meldhaven::service {

// Keeps the order and any repeated names; a later tag does not replace an earlier one.
Tags operator+(Tags first, const Tags& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

QString payload_text(const Tags& tags) {
    QString text;
    // Values go in without escaping, so a value may contain tags itself. Passing both arguments in
    // one arg call keeps a value such as %1%2 as it is; chained calls would fill it in.
    for (const Tag& tag : tags)
        text += u"<%1>%2</%1>"_s.arg(QLatin1StringView(tag.name), tag.value);
    return text;
}

std::vector<Answer> Answer::records() const {
    std::vector<Answer> list;
    // The text before the first bar is not a record: "<count>2</count>|a|b" gives a and b, and a
    // body without a bar gives an empty list.
    for (const QString& record : body.split(u'|').mid(1))
        list.push_back({record});
    return list;
}

Tags rule_tags(bool double_deck, int points_to_win) {
    return {{"double_deck", double_deck},
            {"trump_marriage", double_deck},
            {"bidtowin", 0},
            {"min_trick_points", 1},
            {"min_bid", 20},
            {"bid_increment", 2},
            {"points_to_win", points_to_win},
            {"which_winner", 0},
            {"must_throw_higher", 1}};
}

QByteArray tiny_jpeg() {
    // fromHex skips the spaces, which only group the digits.
    return QByteArray::fromHex("ffd8 ffc0 000b 08 0001 0001 01 011100 ffda 0008 01 0100 003f00 7f ffd9");
}

void Harness::restart(const QString& data_dir, std::uint64_t seed) {
    // The old service must be gone before the new one starts on the same directory. Assignment
    // alone would build the new one while the old one still lived.
    service.reset();
    service = std::make_unique<Service>(
        Options{.salt = test_salt, .data_dir = data_dir, .seed = seed, .cheap_passwords = true});
}

// Sends one request without the hook or repeats, so a hook can call it. A status other than 200
// fails the test but still returns the body.
Answer Harness::ask_once(const char* endpoint, const Tags& tags) {
    const Reply reply =
        get(u"/apps/%1.php"_s.arg(QLatin1StringView(endpoint)) + signed_query(payload_text(tags), test_salt));
    EXPECT_EQ(reply.status, 200) << endpoint;
    return {QString::fromUtf8(reply.body)};
}

Answer Harness::ask(const char* endpoint, const Tags& tags) {
    // The hook comes first, so if it throws, the request is not sent.
    if (before_request)
        before_request(endpoint, tags);
    const Answer answer = ask_once(endpoint, tags);
    // With copies set to 3, the request goes out twice more, and each repeat must get the same
    // body as the first.
    for (int copy = 1; copy < copies; ++copy)
        EXPECT_EQ(ask_once(endpoint, tags).body, answer.body) << endpoint;
    return answer;
}

// The address is built from the name in lower case, so names that differ only in case would share
// one.
Account Harness::sign_up(const QString& name) {
    const Answer reply = ask("new_user", {{"version", 12},
                                          {"display_name", name},
                                          {"email", name.toLower() + u"@example.org"_s},
                                          {"password", test_password},
                                          {"avatar_id", 5}});
    EXPECT_EQ(reply.code(), 0);
    return {reply.number("user_id"), reply.text("sk")};
}

std::vector<Account> Harness::sign_up_several(int count) {
    std::vector<Account> accounts;
    // Numbering starts at 1, so the account at index 0 is Player1.
    for (int number = 1; number <= count; ++number)
        accounts.push_back(sign_up(u"Player%1"_s.arg(number)));
    return accounts;
}

Answer Harness::log_in(const QString& email, const QString& password) {
    return ask("login", {{"version", 12}, {"email", email}, {"password", password}});
}

Answer Harness::new_game(int host_id, const Tags& rules) {
    return ask("new_game", Tags{{"version", 12}, {"user_id", host_id}} + rules);
}

Answer Harness::join(const QString& game_code, int user_id) {
    // The length of the code picks the endpoint: six characters mean a scheduled game, any other
    // length an open one.
    return ask(game_code.size() == 6 ? "join_scheduled_game" : "join_game",
               {{"version", 12}, {"game_code", game_code}, {"user_id", user_id}});
}

int Harness::schedule(int host_id, const QDateTime& start, std::array<int, 3> friends, int repeat,
                      const Tags& rules) {
    // The start is sent as separate numbers down to the minute, so seconds are lost and no time
    // zone goes along.
    return code("send_scheduled_game", rules + Tags{{"user_id", host_id},
                                                    {"player_count", 4},
                                                    {"month", start.date().month()},
                                                    {"day", start.date().day()},
                                                    {"year", start.date().year()},
                                                    {"hour", start.time().hour()},
                                                    {"minute", start.time().minute()},
                                                    {"friend1", friends[0]},
                                                    {"friend2", friends[1]},
                                                    {"friend3", friends[2]},
                                                    {"repeat", repeat}});
}

std::vector<Answer> Harness::scheduled_games(int user_id) {
    const Answer reply = ask("get_scheduled_games", {{"u", user_id}});
    // The count in the reply must match the records in the same body. ssize is signed, which
    // avoids comparing an int with an unsigned size.
    EXPECT_EQ(reply.number("count"), std::ssize(reply.records()));
    return reply.records();
}

} // namespace meldhaven::service
