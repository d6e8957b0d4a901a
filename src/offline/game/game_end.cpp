/*
 * Closes an offline game and leads the player on to another game, online play or the menu.
 * end_game settles the counts and the saved game first, and only then starts the rating question
 * or the ad. The ad's end comes back through HandleOnAdFullScreenContentClosed, which either loads
 * the menu or shows one of the two prompts. The handle leaving_ keeps a departure from being
 * started twice and keeps prompts away while it runs.
 */
#include "offline/game/game_end.h"

#include "foundation/game_stats.h"
#include "foundation/public_tables.h"
#include "table/steps/result_steps.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int games_between_online_offers = 9;

} // namespace

GameEnd::GameEnd(Scene& scene, OfflineTable table) : Component(scene), table_(table) {
    bind("main_menu", [this] { main_menu(); });
    bind("play_again", [this] { play_again(); });
    bind("play_online", [this] { play_online(); });
    ads_.RequestInterstitial();
}

void GameEnd::end_game() {
    const OfflineState& state = table_.state;
    const Team winners = game_winner(state.scores, state.high_bidder, state.rules);
    announce_game_winner(table_.view, winners);

    // One save holds the counts and the deletion, and nothing is left to undo, so no game counts twice.
    table_.keeper.forget_undo();
    // Writes the counts without saving them; reset_saved_game below does the save, so this call
    // must stay before it.
    count_result(winners);
    // The user's win is tested first, so count_win does not run for a lost game.
    const bool ask_for_rating = winners == Team::user && ads_.count_win();
    table_.keeper.reset_saved_game();

    start(ask_for_rating ? show_rating() : show_ad(AdAction::game_ended));
    platform().analytics.level_end(u"MainGame"_s);
}

void GameEnd::count_result(Team winners) {
    // Works on a copy in which the user's seat carries the fixed statistics name. The counts
    // therefore survive a change of the player's name, and the table's own names stay as they are.
    PerSeat<QString> names = table_.state.names;
    names[LocalSeat::user] = user_stats_name;
    QString stats = prefs().get_string(game_stats_key);
    for (const LocalSeat seat : seats_of(winners)) {
        stats = save_win(stats, names[seat]);
    }
    for (const LocalSeat seat : seats_of(other_team(winners))) {
        stats = save_losses(stats, names[seat]);
    }
    prefs().set_string(game_stats_key, stats);
}

void GameEnd::main_menu() {
    if (!leaving_.running()) {
        leaving_ = start(show_ad(AdAction::leaving));
    }
}

Routine GameEnd::show_ad(AdAction ad_action) {
    co_await ads_.show_ad(ad_action);
    HandleOnAdFullScreenContentClosed(ad_action);
}

void GameEnd::HandleOnAdFullScreenContentClosed(AdAction ad_action) {
    if (ad_action == AdAction::leaving) {
        load_scene(u"Menu"_s);
    } else if (!leaving_.running()) {
        play_again_prompt();
    }
}

Routine GameEnd::show_rating() {
    co_await wait(2.75s);
    platform().rating.show();
}

void GameEnd::play_again_prompt() {
    (time_to_offer_online_play() ? PlayOnline : PlayAgain).show();
}

// Each call that gets past the first check moves the countdown, so call it once per prompt. With
// nothing stored it starts at 1 and is due at once, which stores 9. The next eight prompts bring
// that down to 1, and the ninth is due again.
bool GameEnd::time_to_offer_online_play() {
    if (prefs().has("Played_Online_Game") || !web().reachable()) {
        return false;
    }
    const int games_to_go = prefs().get_int("Wait_Ask_Online", 1);
    // A count below 1 can only be damage; counting on down from it would never offer online play again.
    const bool due = games_to_go <= 1;
    prefs().set_int("Wait_Ask_Online", due ? games_between_online_offers : games_to_go - 1);
    prefs().save();
    return due;
}

void GameEnd::play_again() {
    click();
    // The record now holds a game start with the same names, from which the reloaded table seats
    // the same players.
    prefs().set_string(saved_game_key, write_game_start(table_.state.names));
    prefs().save();
    load_scene(u"Table"_s);
}

void GameEnd::play_online() {
    prefs().remove("game_code");
    prefs().remove("game_id");
    // The online table has the same kind of deck as the game just played.
    prefs().set_int("TB_ID",
                    table_.state.rules.double_deck ? public_double_deck_table : public_single_deck_table);
    prefs().save();
    load_scene(u"TableWaitingRoom"_s);
}

} // namespace meldhaven
