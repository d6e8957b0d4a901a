/*
 * Covers the text in which an offline game is stored: its exact format, the refusal of games that
 * can't be played, and the log inside it. The reader and writer are compared directly in the first
 * test; the others store a game, open the table and look at the result. A damaged game must lead
 * to a fresh deal that keeps the characters but not the scores.
 */
#include "offline/table_fixture.h"

#include <QRegularExpression>

namespace meldhaven {
namespace {

using SavedGameTest = OfflineTableTest;

TEST_F(SavedGameTest, KeepsItsStoredFormat) {
    // Meld points and hands are filled with the number of their seat (user 1, opponent1 2, partner
    // 3, opponent2 4), so a mix-up between two seats would show. Log entries are separated by a
    // bar.
    const QString text =
        "<game_state>4</game_state>\n<partner>Wrenna</partner>\n<opponent1>Quenby</opponent1>\n"
        "<opponent2>Fenrick</opponent2>\n<high_bidder>2</high_bidder>\n<current_bid>27</current_bid>\n"
        "<turn>3</turn>\n<trump>Clubs</trump>\n<trick_starter>4</trick_starter>\n"
        "<playermeldpoints>1</playermeldpoints>\n<partnermeldpoints>3</partnermeldpoints>\n"
        "<computer1meldpoints>2</computer1meldpoints>\n<computer2meldpoints>4</computer2meldpoints>\n"
        "<playertrickpoints>9</playertrickpoints>\n<opponenttrickpoints>12</opponenttrickpoints>\n"
        "<playerscore>-20</playerscore>\n<opponentscore>55</opponentscore>\n"
        "<playerhand>1</playerhand>\n<partnerhand>3</partnerhand>\n<opponent1hand>2</opponent1hand>\n"
        "<opponent2hand>4</opponent2hand>\n<cardsinplay>1,2,3,4</cardsinplay>\n"
        "<gamelog><pos>2</pos><log_text>Quenby bid 27.</log_text><cards></cards>\n<log_trump></log_trump>|"
        "<pos>1</pos><log_text>Ann has 1 meld points.</log_text><cards>36</cards>\n"
        "<log_trump>Clubs</log_trump></gamelog>\n";
    const SavedGame game = read_saved_game(text, false).value();
    for (const LocalSeat seat : all_seats) {
        EXPECT_EQ(game.meld_points[seat], seat_number(seat));
        EXPECT_EQ(game.hands[seat].at(0).id, seat_number(seat));
    }
    EXPECT_EQ(game.scores[Team::user], -20);
    // The text must come back character for character, line breaks included, so that games already
    // stored stay readable.
    EXPECT_EQ(write_saved_game(game), text);
}

TEST_F(SavedGameTest, OneThatCannotBePlayedStartsANewGameWithItsCharacters) {
    // Each pair spoils one field of a game that is otherwise playable. Among them are words and
    // 1e3 where a whole number belongs, seats outside 1 to 4, and unknown suits. The last score is
    // the largest 32-bit value, to which no point could be added without overflow.
    const std::pair<const char*, const char*> damage[] = {
        {"game_state", "9"},
        {"game_state", "four"},
        {"game_state", "3"},
        {"playerscore", "1e3"},
        {"turn", "5"},
        {"high_bidder", "-1"},
        {"trick_starter", "0"},
        {"trump", "Stars"},
        {"trump", ""},
        {"playerhand", "48"},
        {"playerhand", "0"},
        {"playerhand", "22,23"},
        {"cardsinplay", "-1"},
        {"gamelog", "<pos>7</pos>"},
        {"opponentscore", "2147483647"},
    };
    for (const auto& [tag, value] : damage) {
        SCOPED_TRACE(std::string(tag) + " " + value);
        QString text = write_saved_game(last_trick(LocalSeat::user, {{50, 60}}));
        // The dot doesn't match a line break, so the pattern stays on the line of its tag and
        // leaves the other fields alone.
        text.replace(QRegularExpression(u"<%1>.*</"_s.arg(tag)), u"<%1>%2</"_s.arg(tag, value));
        app.prefs.set_string(saved_game_key, text);
        // Cleared so that the count at the end covers just this round.
        app.device.log_lines.clear();
        app.open("Table");
        EXPECT_EQ(table().state, Phase::dealing);
        // Wrenna is still the partner although the score starts again from 0.
        EXPECT_EQ(app.text("SC_You"), "You & Wrenna");
        EXPECT_EQ(app.text("SC_You_Score"), "0");
        EXPECT_EQ(app.device.log_lines.filter("cannot be played").size(), 1);
    }
}

TEST_F(SavedGameTest, ANameCannotBreakTheLog) {
    app.prefs.set_string("player_name", "A<pos>|\nB");
    resume(game_at(Phase::auction_won));
    play_until([&] { return table().state == Phase::melds; });
    // The <, the bar and the line break, which the log format uses itself, are taken out of the
    // name; the > may stay. The section cuts the entry off before " set", leaving the name.
    EXPECT_EQ(stored_game().gamelog.front().log_text.section(" set", 0, 0), "Apos>B");
}

TEST_F(SavedGameTest, TheLogComesBackWithItsDividersAndMeldDetails) {
    SavedGame game = game_at(Phase::dealt);
    const Cards& cards = deck(false);
    game.gamelog = {{.user_id = 3,
                     .log_text = "Wrenna has 8 meld points.",
                     .cards = {cards[4], cards[6], cards[26]},
                     .trump = Suit::Spades},
                    {.user_id = 3, .log_text = "Wrenna's team made bid."},
                    {.user_id = 4, .log_text = "Fenrick deals the deck..."}};
    resume(game);
    app.tap("GameLogButton");
    // Of the three entries, one becomes a line of the log; the made bid and the deal are shown as
    // dividers.
    EXPECT_EQ(app.objects("GameLogLine").size(), 1);
    EXPECT_EQ(app.objects("Cards/Card").size(), 3);

    app.tap("InfoButton");
    // The Queen of Spades counts twice: with the King as a marriage in trump, and with the Jack of
    // Diamonds as a pinochle. That makes 4 + 4 = 8.
    EXPECT_THAT(app.texts("MeldDetailRow/MeldText"),
                testing::ElementsAre("Trump Marraiges (+4):", "Pinochle (+4):", "Total: 8 meld points"));
    EXPECT_THAT(app.layout_faults_in_all_windows(), testing::IsEmpty());
    app.back();
    // A single back has closed the details and the log together.
    EXPECT_FALSE(app.shown("MeldDetailPanel") || app.shown("GameLogPanel"));
}

} // namespace
} // namespace meldhaven
