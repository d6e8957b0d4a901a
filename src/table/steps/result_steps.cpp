/*
 * Closes a hand and, in time, the game. score_and_announce_hand reads the bid, the melds, the
 * trick points and the surrendered flag, so clear_hand_points must come after it. The outcome it
 * gets from score_hand picks both the text on screen and the suffix of the log line, and
 * is_hand_result knows such a line again by that suffix.
 */
#include "table/steps/result_steps.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int quarters_to_see_result = 20;

// Indexed by HandOutcome, starting at surrendered, so the texts must keep the order of the enum.
// Rewording one also changes which log lines is_hand_result accepts.
constexpr KeyedArray<QStringView, HandOutcome, HandOutcome::surrendered, 4> result_suffixes{
    {u"'s team surrendered.", u"'s team didn't get minimum.", u"'s team didn't make bid.",
     u"'s team made bid."}};

void say_outcome(TableView& view, HandOutcome outcome) {
    const TableState& state = view.state;
    const bool ours = team_of(state.bidder()) == Team::user;
    // With a partner named Ann the user's team reads "You and Ann", while the opponents go by both
    // their names.
    const QString team =
        ours ? u"You and "_s + state.names[LocalSeat::partner] : state.team_names(Team::opponents);
    // Only the texts that hold names can grow long enough to need another font.
    Widget& line = view.directions.userDirections;
    switch (outcome) {
    case HandOutcome::surrendered:
        view.set_user_directions(team + (ours ? u" surrendered..."_s : u" surrendered"_s));
        break;
    case HandOutcome::short_of_minimum:
        line.set_text(ours ? u"Didn't get the minimum tricks..."_s
                           : u"Opponents didn't get minimum tricks..."_s);
        break;
    case HandOutcome::bid_not_made:
        line.set_text(ours ? u"You didn't make the bid..."_s : u"Opponents didn't make the bid..."_s);
        break;
    case HandOutcome::bid_made:
        // A variable can be declared here without braces because this is the last label. A case
        // added below it would jump past the initialisation, which C++ does not allow.
        const QString we_made = state.online() ? u" made the bid..."_s : u" made bid..."_s;
        view.set_user_directions(team + (ours ? we_made : u" made the bid"_s));
        break;
    }
}

} // namespace

void score_and_announce_hand(TableView& view) {
    TableState& state = view.state;
    const Team bidders = team_of(state.bidder());
    const Team defenders = other_team(bidders);
    const HandScore score = score_hand(state.current_bid, state.surrendered, state.points_of(bidders),
                                       state.points_of(defenders), state.rules);
    // The hand is added to running totals, so a second call for the same hand would count it
    // twice.
    state.scores[bidders] += score.bidders;
    state.scores[defenders] += score.defenders;

    say_outcome(view, score.outcome);
    view.scoreboard.show_scores();
    view.game_log.log_info(state.bidder(),
                           state.get_log_name(state.bidder()) + result_suffixes[score.outcome].toString());
    view.game_log.add_game_log_line();
    view.seats.update_bar();
}

Routine pause_after_hand(TableView& view) {
    view.directions.SubDirections.set_text(u"(tap screen to continue)"_s);
    co_await view.wait_for_tap(quarters_to_see_result);
    view.directions.SubDirections.set_text({});
}

void clear_hand_points(TableView& view) {
    // The state is cleared before the scoreboard is asked to show the melds and trick points
    // again.
    view.state.clear_hand_points();
    view.scoreboard.show_melds();
    view.scoreboard.show_trick_points();
}

void announce_game_winner(TableView& view, Team winners) {
    TableState& state = view.state;
    const bool we_won = winners == Team::user;
    state.state = Phase::game_over;
    view.seats.clear_marks();
    view.set_user_directions(we_won ? u"YOU WIN!!!"_s : state.team_names(winners) + u" win"_s);
    // The line is logged under the first seat of the team, though its text names both players.
    view.game_log.log_info(seats_of(winners).front(), state.team_names(winners) + u" won."_s);
    view.play(we_won ? Sound::YouWinSound : Sound::YouLoseSound);
}

bool is_hand_result(const QString& log_text) {
    // Looking at the end alone makes the name in front irrelevant: "Ann's team made bid." is a
    // hand result, "Ann won the bidding." is not.
    return std::ranges::any_of(result_suffixes,
                               [&](QStringView suffix) { return log_text.endsWith(suffix); });
}

} // namespace meldhaven
