/*
 * Checks the win and loss counts that are kept as one tagged line per player and result. Each save
 * takes the whole text and returns a new one, so the tests feed every result into the next call.
 */
#include "foundation/game_stats.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

TEST(GameStats, NewLinesAreAppendedAndKnownOnesChangeInPlace) {
    QString stats = save_losses(save_win({}, u"Player"_s), u"Daxon"_s);
    EXPECT_EQ(stats, u"<Player_Wins>1</Player_Wins>\n<Daxon_Losses>1</Daxon_Losses>\n"_s);

    // The count grows from 1 to 10, one digit longer, and the line behind it must survive the
    // shift.
    for (int game = 0; game < 9; ++game) {
        stats = save_win(stats, u"Player"_s);
    }
    EXPECT_EQ(stats, u"<Player_Wins>10</Player_Wins>\n<Daxon_Losses>1</Daxon_Losses>\n"_s);
    EXPECT_EQ(read_wins(stats, u"Player"_s), 10);
    EXPECT_EQ(read_losses(stats, u"Player"_s), 0);
    EXPECT_EQ(read_losses(stats, u"Daxon"_s), 1);
}

TEST(GameStats, AnUnreadableCountStartsAgainAndSparesTheOtherLines) {
    const QString other = u"<Ravik_Wins>7</Ravik_Wins>\n"_s;
    // The counts are no number, empty, negative or too large, and the last two lines lack half of
    // their tag pair.
    for (const char* damaged : {"<Player_Wins>many</Player_Wins>\n", "<Player_Wins></Player_Wins>\n",
                                "<Player_Wins>-4</Player_Wins>\n", "<Player_Wins>99999999999</Player_Wins>\n",
                                "<Player_Wins>3\n", "3</Player_Wins>\n"}) {
        SCOPED_TRACE(damaged);
        const QString stats = QString::fromLatin1(damaged) + other;
        EXPECT_EQ(read_wins(stats, u"Player"_s), 0);

        // One win would read as 1 even if each save started afresh. The second shows that the new
        // count is found again.
        const QString after_two_wins = save_win(save_win(stats, u"Player"_s), u"Player"_s);
        EXPECT_EQ(read_wins(after_two_wins, u"Player"_s), 2);
        EXPECT_TRUE(after_two_wins.contains(other));
    }
}

} // namespace
} // namespace meldhaven
