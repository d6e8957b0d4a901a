/*
 * Makes the service or the stored data misbehave and checks how the online table ends. Each
 * failure row seats Ann, plants its cause, opens the table and waits for the failed state, then
 * checks the message, the dump and the silence afterwards. The stray rows send odd replies and
 * check whether they count as new events, judged by the causes found in the dumps. Two further
 * tests cover the size of a dump and the failure count shared by requests. Causes have to be
 * planted after seating and before the tables open.
 */
#include "foundation/card_list.h"
#include "online_testing.h"

namespace meldhaven {
namespace {

// One row of the table below. The name becomes part of the test name, so it must be unique and
// made of letters and digits.
struct Failure {
    const char* name;
    void (*cause)(Person& ann);
    // Lower bound on the clock when the game fails. The test allows six more seconds, so the
    // failure may come neither early nor much late.
    Seconds earliest;
    const char* message;
    /// How the dump's notes begin; null when there is no dump.
    const char* notes;
};

constexpr const char* went_wrong = "Sorry, game ended. Something went wrong.";
constexpr const char* lost = "Lost Connection, please try again later...";

// Pulse error 7 ends the game at once, but error 3 is borne for at least 60 s. The two deck rows
// make the deck and the rule disagree in either direction: 48 cards under the double rule, 80
// under the single one.
const Failure failures[] = {
    {"Removed", [](Person& ann) { ann.network.reply_with("second_pulse.php", "<e>7</e>"); }, 0s,
     "Sorry, you have been removed from the game for inactivity.", "V12 Second Pulse Error 7"},
    {"EndedByTheService", [](Person& ann) { ann.falsify("second_pulse.php", "s", "9"); }, 0s,
     "Game ended...\nSorry, something went wrong and the game cannot continue...",
     "V12 Second Pulse Error Code 9"},
    {"EleventhBadPulse", [](Person& ann) { ann.network.reply_with("second_pulse.php", "<e>3</e>"); }, 60s,
     went_wrong, "V12 Second Pulse Error 3"},
    {"NoEvents", [](Person& ann) { ann.network.reply_with("check_ready_bid.php", "<error>0</error>"); }, 119s,
     went_wrong,
     "V12 Timed Out...Waiting for other players... Trickcards: 0 Trick_Ended: False Trick_Sent: False "
     "error_count: 0 last_mid: 0 players_ready_trick: False check_ready_running: "},
    {"SingleDeckUnderTheDoubleRule", [](Person& ann) { ann.falsify("get_game.php", "double_deck", "1"); }, 1s,
     lost, "V12 Invalid Deck Count...48"},
    {"DoubleDeckUnderTheSingleRule",
     [](Person& ann) { ann.falsify("get_game.php", "deck", Common::Card_List_CSV(deck(true))); }, 1s, lost,
     "V12 Invalid Deck Count...80"},
    {"CardOutsideTheDeck",
     [](Person& ann) {
         // The single deck has 48 cards, numbered 0 to 47, so 48 is the first number outside it.
         ann.network.reply_with("m_check_in.php", "<e>0</e><mid>1</mid><trick><card>48</card></trick>");
     },
     0s, went_wrong, "V12 Invalid Card...48"},
    {"ASeatIsMissing",
     [](Person& ann) {
         // Sections 0 to 2 are the first three lines, so the record of the fourth seat is missing.
         ann.prefs.set_string("Players", ann.prefs.get_string("Players").section(u'\n', 0, 2));
     },
     0s, went_wrong, "V12 Invalid Seat Records"},
    {"NoHand", [](Person& ann) { ann.network.fail("get_game.php"); }, 58s, lost, nullptr},
};

struct FatalEnd : OnlineTest, testing::WithParamInterface<Failure> {};

TEST_P(FatalEnd, ShowsItsTextUploadsOneDumpAndLeadsToTheMenu) {
    const Failure& failure = GetParam();
    seat(1);
    failure.cause(ann);
    open_tables();
    play_until([&] { return ann.state().failed; }, failure.earliest + 6s);
    EXPECT_GE(world.clock.now(), failure.earliest);

    ann.wait(1s);
    // Counted a second after the failure, when the dump has had time to go out. In the next three
    // minutes at most four more requests may follow, which a table that is still polling would
    // soon exceed.
    const std::size_t requests = ann.network.sent.size();
    ann.wait(3min);
    EXPECT_LE(ann.network.sent.size(), requests + 4) << "the table has gone on asking";
    EXPECT_EQ(ann.text("ErrorText"), failure.message);
    const QStringList dumps = ann.sent("send_game_dump.php");
    // This assertion stops the test on a mismatch, because the first dump is read right after it.
    ASSERT_THAT(dumps, SizeIs(failure.notes ? 1 : 0));
    if (failure.notes) {
        // The expected text is just the beginning, since the notes may go on with details of the
        // state.
        EXPECT_THAT(Common::get_xml_data(dumps[0], "notes").toStdString(),
                    testing::StartsWith(failure.notes));
    }

    ann.tap("test");
    ann.tap("main_menu");
    EXPECT_EQ(ann.scene(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Causes, FatalEnd, testing::ValuesIn(failures),
                         [](const auto& test) { return test.param.name; });

// An odd reply and whether the table should ignore it. An ignored one leaves the game without
// events until the give-up timer runs out.
struct Stray {
    const char* name;
    void (*cause)(Person& ann);
    /// No event is taken for new, so the give-up timer ends the game.
    bool times_out;
};

/// Nobody bids, so the service has no turn to time out.
void hold_bidding(Person& ann) {
    ann.network.reply_with("check_ready_bid.php", "<error>0</error>");
}

/// The service hears every poll, but its events give way to this one, with a new number each time.
void number_events(Person& ann, const char* result) {
    hold_bidding(ann);
    ann.network.answer("m_check_in.php", [&ann, result](const SentRequest& sent) {
        // The service's answer is thrown away, but it must still hear the poll or it would take
        // Ann for absent.
        ann.network.ask_service(sent);
        // The number of polls sent so far grows with every poll, so each event has a number not
        // used before.
        const qsizetype mid = ann.sent("m_check_in.php").size();
        return HttpReply{.body =
                             u"<e>%1</e><mid>%2</mid>"_s.arg(QString::fromUtf8(result)).arg(mid).toUtf8()};
    });
}

// The result is compared as text: "0" is accepted, while "00" and " 0" are not, and the game times
// out. In the same way the status "09" is not the "9" that ends a game. An event numbered 0 is not
// new, because last_mid starts at 0.
const Stray strays[] = {
    {"ANewEventWithNothingInIt", [](Person& ann) { number_events(ann, "0"); }, false},
    {"AnEventSeenBefore",
     [](Person& ann) {
         hold_bidding(ann);
         ann.network.answer("m_check_in.php", [&ann](const SentRequest& sent) {
             ann.network.ask_service(sent);
             return HttpReply{.body = "<e>0</e><mid>0</mid><chat><pos>2</pos><text>hi</text></chat>"};
         });
     },
     true},
    {"ZeroWrittenTwice", [](Person& ann) { number_events(ann, "00"); }, true},
    {"ZeroAfterASpace", [](Person& ann) { number_events(ann, " 0"); }, true},
    {"AGameStatusOfZeroNine", [](Person& ann) { ann.falsify("second_pulse.php", "s", "09"); }, false},
};

struct StrayReply : OnlineTest, testing::WithParamInterface<Stray> {};

TEST_P(StrayReply, IsAppliedOnlyWhenItIsANewEvent) {
    seat(1, short_game);
    GetParam().cause(ann);
    open_tables();
    // Longer than the 119 s after which a table without events gives up, so a timeout has
    // certainly happened by the time the dumps are read.
    ann.wait(200s);
    QStringList causes;
    for (const QString& dump : ann.sent("send_game_dump.php")) {
        causes.append(Common::get_xml_data(dump, "notes"));
    }
    const auto has_cause = [&](const char* start) {
        return std::ranges::any_of(causes, [&](const QString& cause) { return cause.startsWith(start); });
    };
    EXPECT_EQ(has_cause("V12 Timed Out..."), GetParam().times_out) << causes.join(u'\n').toStdString();
    EXPECT_FALSE(has_cause("V12 Second Pulse Error Code 9"));
    if (GetParam().times_out) {
        // A rejected reply must not move the event counter either.
        EXPECT_EQ(ann.state().last_mid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, StrayReply, testing::ValuesIn(strays),
                         [](const auto& test) { return test.param.name; });

TEST_F(OnlineTest, ADumpCarriesAsMuchOfTheTrailsEndAsItsAddressCanHold) {
    start(1);
    // Far more than an address can hold, with a recognisable end that shows which part was kept.
    ann.state().game_log = QString(20'000, u'x') + "the last step";
    ann.network.reply_with("second_pulse.php", "<e>7</e>");
    ann.wait(1s);

    const auto dump = std::ranges::find(ann.network.sent, u"send_game_dump.php"_s, &SentRequest::endpoint);
    ASSERT_NE(dump, ann.network.sent.end());
    // The log is cut at the front until the address has 7992 to 7999 characters: below the limit
    // of 8000, but with hardly any room wasted.
    EXPECT_THAT(dump->request.url.size(), AllOf(testing::Lt(8000), testing::Ge(7992)));
    EXPECT_TRUE(Common::get_xml_data(dump->payload, "log").endsWith("xthe last step"));
    EXPECT_TRUE(world.serve(dump->request).body.contains("<error>0</error>"));
}

TEST_F(OnlineTest, AllRequestsOfAHandShareOneBudgetOfFailures) {
    start(1, short_game);
    play_until([&] { return ann.state().canDiscard; });
    // The count is set as if other requests had failed 57 times. Three failures of the card
    // request bring it to 60 and end the game, so the card is sent three times and not given a
    // fresh allowance of its own.
    ann.state().error_count = 57;
    ann.network.fail("send_trick.php");
    const qsizetype cards_sent = ann.sent("send_trick.php").size();
    play_until([&] { return ann.state().failed; }, 10s);
    EXPECT_EQ(ann.sent("send_trick.php").size(), cards_sent + 3);
    EXPECT_EQ(ann.text("ErrorText"), "Network error...");
}

} // namespace
} // namespace meldhaven
