/*
 * Checks that players survive the trip through their stored form, one line of tagged fields each.
 * Reading and writing are tested against each other and against one fixed line.
 */
#include "foundation/seat_records.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The writer must reproduce this line exactly, so the order of its tags and the closing line break
// are part of the format.
const QString ann = u"<id>11</id><display_name>Ann Lee</display_name><avatar_id>104</avatar_id>"
                    "<rating>-1</rating><wins>7</wins><losses>5</losses><abandoned>2</abandoned>"
                    "<server_table_position>4</server_table_position><local_position>3</local_position>"
                    "<friend>1</friend><blocked>0</blocked>\n"_s;

TEST(SeatRecords, AreReadAndWrittenFieldByField) {
    // The blank line between the two records yields no player.
    const std::vector<PlayerClass> players = read_seat_records(ann + u"\n<id>2</id>\n"_s);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].wins, 7);
    EXPECT_EQ(players[0].local_position, 3);
    EXPECT_EQ(write_seat_records({players[0], players[0]}), ann + ann);

    // Missing numbers read as -1 and missing flags as false.
    EXPECT_EQ(players[1].rating, -1);
    EXPECT_FALSE(players[1].is_friend || players[1].is_blocked);
}

TEST(SeatRecords, ANameCannotForgeATagOrALine) {
    // Written raw, this name would break the record in two and bring in a rating of 9.
    const PlayerClass forger{.user_id = 12, .display_name = u"Bo\n<rating>9</rating>"_s, .rating = 1000};
    const std::vector<PlayerClass> players = read_seat_records(write_seat_records({forger}));
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].rating, 1000);
}

} // namespace
} // namespace meldhaven
