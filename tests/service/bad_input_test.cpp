// Requests that the app would never send.
#include "foundation/random.h"
#include "service/scripted_game.h"

namespace meldhaven::service {
namespace {

using BadInputTest = ServiceTest;

// Each signed request carries its payload as Base64 in p and a signature over that text in k. This
// test breaks one layer at a time and expects a different refusal for each.
TEST_F(BadInputTest, TheEnvelopeIsCheckedFirst) {
    const QString payload = payload_text({{"u", sign_up(u"Ann"_s).id}});
    const QString stats = u"/apps/get_user_stats.php"_s;
    // Signs whatever p it is given, so a refusal comes from the content of p and not from the
    // signature.
    const auto with_p = [&](const QString& p) {
        return get(u"%1?p=%2&k=%3"_s.arg(stats, p, Common::velks_encode(p, 8, test_salt))).body;
    };

    EXPECT_TRUE(with_p(Common::base64encode(payload)).startsWith("<error>0</error>"));
    // An asterisk is not a Base64 character.
    EXPECT_EQ(with_p(u'*' + Common::base64encode(payload)), "<error>1</error>");
    // The byte 0xff occurs nowhere in valid UTF-8, so this p decodes as Base64 but not as text.
    EXPECT_EQ(with_p(QString::fromLatin1((payload.toUtf8() + "\xff").toBase64())), "<error>1</error>");
    EXPECT_EQ(with_p(Common::base64encode(payload + QString(100'000, u' '))), "<error>1</error>");
    // This endpoint reports errors in a shorter tag than the others.
    EXPECT_EQ(ask("m_check_in", {}).body, u"<e>1</e>"_s);

    // A wrong, shortened or absent signature is refused by HTTP status, before there is any error
    // code in a body.
    EXPECT_EQ(get(stats + signed_query(payload, u"other salt"_s)).status, 403);
    EXPECT_EQ(get(stats + signed_query(payload, test_salt).chopped(8)).status, 403);
    EXPECT_EQ(get(stats).status, 403);
    EXPECT_EQ(get(u"/apps/nothing.php"_s + signed_query(payload, test_salt)).status, 404);
    for (const QString& page : {u"/"_s, u"/privacy"_s, u"/top-rated/"_s, u"/player-profile/Ann-11"_s}) {
        EXPECT_EQ(get(page).status, 200);
        EXPECT_EQ(get(page).body.count('\n'), 1);
    }
}

/// Sends a valid request to each of the signed endpoints, and returns what the people ended up with.
QString visit_every_endpoint(Harness& harness) {
    // The visit needs a new Harness, because later steps use literal ids such as invitations 2 and
    // 3 and bot 1. The steps build on one another, so moving one can make a later request invalid.
    const auto people = harness.sign_up_several(4);
    const Account &ann = people[0], &bo = people[1], &cy = people[2], &di = people[3];
    const auto ok = [&](const char* endpoint, const Tags& tags) {
        EXPECT_EQ(harness.code(endpoint, tags), 0) << endpoint;
    };

    // The login has to come before update_user, which replaces the password it uses.
    harness.log_in(u"player1@example.org"_s, test_password);
    ok("password_reset", {{"version", 12}, {"email", "player1@example.org"}});
    ok("update_user",
       ann.session() + Tags{{"version", 12}, {"display_name", "Ann"}, {"password", "another"}});
    ok("update_avatar", ann.session() + Tags{{"version", 12}, {"avatar_id", 9}});
    // The friend is added, removed and added again, so both requests act on a real change and a
    // friendship is left for the final lists.
    for (const char* endpoint : {"send_add_friend", "send_remove_friend", "send_add_friend"})
        ok(endpoint, ann.session() + Tags{{"friend_id", bo.id}});
    for (const char* endpoint : {"send_block_user", "send_remove_block"})
        ok(endpoint, ann.session() + Tags{{"block_id", bo.id}});
    ok("send_search", {{"q", "play"}});
    ok("send_appeal", {{"user_id", ann.id}, {"reason_code", 1}, {"reason_text", "Flat battery"}});
    for (const char* endpoint : {"send_read_inbox", "send_delete_inbox"})
        ok(endpoint, {{"user_id", ann.id}, {"i", 1}});

    // Makes two games: the first is answered, changed and joined, the second is cancelled.
    for (const int days : {1, 2})
        harness.schedule(ann.id, harness.now.addDays(days), {bo.id, cy.id, -1});
    ok("send_accept_invite", {{"user_id", bo.id}, {"sg_id", 2}});
    ok("send_decline_invite", {{"user_id", cy.id}, {"sg_id", 2}});
    ok("send_update_invite", {{"user_id", ann.id}, {"sg_id", 2}, {"rid", cy.id}, {"fid", di.id}});
    ok("send_cancel_game", {{"user_id", ann.id}, {"sg_id", 3}});
    // Only the first game is left by now, so entry 0 holds its code. With an empty list, at()
    // would throw.
    const int room = harness.join(harness.scheduled_games(bo.id).at(0).text("c"), bo.id).number("game_id");
    ok("send_add_bot", {{"game_id", room}, {"pos", 3}});
    // The bot was put at position 3 and now trades places with Bo, who had joined the room.
    ok("change_positions",
       {{"game_id", room}, {"user1_id", bo.id}, {"user1_pos", 3}, {"user2_id", 1}, {"user2_pos", 2}});
    ok("send_remove_bot", {{"game_id", room}, {"bot_id", 1}});
    ok("send_pg_chat", {{"game_id", room}, {"user_id", bo.id}, {"chat", "Hello"}});
    ok("enter_table", di.session() + Tags{{"version", 12}, {"tb_id", 3}});
    ok("waiting_check_in", {{"t", 3}, {"u", di.id}});

    ScriptedGame game(harness, {ann, bo, cy}, rule_tags(false, 80));
    for (const char* endpoint : {"second_pulse", "request_sync", "get_bot_turn"})
        EXPECT_EQ(game.send(endpoint, LocalSeat::user).code(), 0);
    game.send("send_chat", LocalSeat::user, {{"chat", "Good luck"}});
    game.send("send_end_trick", LocalSeat::user, {{"trickpoints", 0}, {"surrender", 1}, {"takerest", 0}});
    game.quit(LocalSeat::partner, 2);
    game.play_to_end();
    ok("send_game_dump", {{"game_id", game.id}, {"user_id", ann.id}, {"log", "a\nb"}, {"notes", "V12 none"}});
    // Di leaves last because the session is still needed at the table above. The summary below
    // covers just the three accounts that remain.
    ok("delete_user", di.session());

    QString outcome = game.heard[LocalSeat::user].join(u'\n') + harness.check_in(room, bo.id).body;
    for (const Account& person : {ann, bo, cy}) {
        outcome += harness.ask("get_user_info", {{"v", 12}, {"u", person.id}, {"s", 2}}).body;
        for (const char* endpoint : {"get_friends", "get_blocked", "get_inbox", "get_scheduled_games",
                                     "get_user_stats", "get_best_hand", "get_select_table"})
            outcome += harness.ask(endpoint, {{"u", person.id}}).body;
    }
    return outcome;
}

/// Tags that the app sends and the service has no use for.
bool is_ignored(QByteArrayView endpoint, QByteArrayView tag) {
    return tag == "player_count" || tag == "b" || (endpoint == "check_trick_start" && tag == "t") ||
           (endpoint == "check_ready_hand" && tag == "p");
}

TEST(BadInput, AMissingOrHugeValueIsRefusedAndChangesNothing) {
    Harness undisturbed;
    Harness harness;
    std::map<std::string, int> visits;
    // The hook runs before each regular request and sends spoilt copies first. It uses ask_once,
    // since ask would call the hook again without end.
    harness.before_request = [&](const char* endpoint, const Tags& tags) {
        // Only the first three requests to an endpoint are spoilt, but later ones still count.
        if (++visits[endpoint] > 3)
            return;
        for (std::size_t index = 0; index < tags.size(); ++index) {
            if (is_ignored(endpoint, tags[index].name))
                continue;
            const bool is_number = Common::parse_int(tags[index].value).has_value();
            Tags missing = tags;
            missing.erase(missing.begin() + index);
            Tags huge = tags;
            // Eleven nines don't fit in a 32-bit int. Any other value becomes a text of 49,000
            // characters.
            huge[index].value = QString(is_number ? 11 : 49'000, u'9');
            for (const Tags& bad : {missing, huge})
                EXPECT_GT(harness.ask_once(endpoint, bad).code(), 0) << endpoint << ' ' << tags[index].name;
        }
    };
    // If a refused request had left a trace, the two summaries would differ.
    EXPECT_EQ(visit_every_endpoint(harness), visit_every_endpoint(undisturbed));
    // A new signed endpoint must join the visit and raise this count.
    EXPECT_EQ(visits.size(), 64U) << "all endpoints but the two unsigned ones";
}

Tags mangled(Tags tags, Random& random) {
    // Covers the limits of int, short and overlong lists, and characters with a meaning elsewhere:
    // the bar that separates records, the payload's own tags, quotes, the placeholders of
    // QString::arg, a null character and one that takes two UTF-16 units.
    static const QStringList values{u""_s,
                                    u"0"_s,
                                    u"-1"_s,
                                    u"1"_s,
                                    u"3"_s,
                                    u"4"_s,
                                    u"11"_s,
                                    u"12"_s,
                                    u"48"_s,
                                    u"2147483647"_s,
                                    u"-2147483648"_s,
                                    u"1,1,1,1"_s,
                                    u"0,79,80"_s,
                                    u"x|y"_s,
                                    u"</u><u>"_s,
                                    u"'; DROP TABLE users; --"_s,
                                    u"%1%2"_s,
                                    QString(1, QChar::Null),
                                    u"😀"_s};
    // Makes zero to two changes, perhaps to the same tag twice, so some requests stay valid. The
    // list must not be empty when a change is due.
    for (int changes = random.range(0, 3); changes > 0; --changes)
        tags[random.range(0, int(tags.size()))].value = values[random.range(0, int(values.size()))];
    return tags;
}

TEST(BadInput, MangledRequestsAlwaysGetAnOrdinaryAnswer) {
    std::map<std::string, std::vector<Tags>> samples;
    Harness recorder;
    recorder.before_request = [&](const char* endpoint, const Tags& tags) {
        samples[endpoint].push_back(tags);
    };
    // This undisturbed visit only collects valid requests, which the rounds below then alter.
    visit_every_endpoint(recorder);

    // Each round stops the same visit at another point, so that the requests meet the game in every phase.
    struct Stop {};
    Random random(7);
    for (int round = 0; round < 25; ++round) {
        Harness harness;
        // The stopping point moves from request 30 in round 0 to 30 + 24 * 24 = 606 in the last.
        // The visit must be longer than that, or no Stop is thrown and the round fails.
        int requests_left = 30 + round * round;
        harness.before_request = [&](const char*, const Tags&) {
            if (--requests_left == 0)
                throw Stop();
        };
        EXPECT_THROW(visit_every_endpoint(harness), Stop);

        for (int request = 0; request < 400; ++request) {
            const auto& [endpoint, valid] = *std::next(samples.begin(), random.range(0, int(samples.size())));
            // Goes through ask_once, which skips the hook, so the stopped visit's counter plays no
            // further part.
            const int code =
                harness.ask_once(endpoint.c_str(), mangled(valid[random.range(0, int(valid.size()))], random))
                    .code();
            ASSERT_TRUE(code >= 0 && code != 9) << endpoint << " in round " << round;
            // Moving the clock on by up to 399 ms lets timed steps of the game fall between the
            // requests.
            harness.wait(std::chrono::milliseconds(random.range(0, 400)));
        }
        for (int upload = 0; upload < 40; ++upload) {
            QByteArray file = tiny_jpeg();
            // One byte is replaced, now and then by its old value, so a few uploads are unchanged.
            file[random.range(0, int(file.size()))] = char(random.range(0, 256));
            const Request request{"/apps/image_upload.php", {{u"device_id"_s, u"ABCDEF123456"_s}}, file};
            EXPECT_NE(harness.service->handle(request, harness.now).body, "<error>9</error>");
        }
        // After all this the service must still answer a plain request, here to an endpoint that
        // accepts an empty signature.
        EXPECT_TRUE(harness.get(u"/apps/get_leaders.php?p=&k="_s).body.startsWith("<error>0</error>"));
    }
}

} // namespace
} // namespace meldhaven::service
