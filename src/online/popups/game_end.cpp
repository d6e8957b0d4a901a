/*
 * Carries the table from the last hand to one of the ways out. end_game marks the game as over,
 * settles the winners, shows and reports them, then starts a routine that ends in the summary,
 * either after an ad or shortly before the rating prompt. Leaving early goes through a question
 * and an ad to main_menu, which the finished game reaches directly. The shared flag game_over
 * tells the two cases apart: main_menu sends the quit notice only if it was still unset.
 */
#include "online/popups/game_end.h"

#include "foundation/game_code.h"
#include "online/online_game.h"
#include "table/steps/result_steps.h"

namespace meldhaven::online {
namespace {

// Slots count from 1 in this order, so the partner gets GSAvatar1 and opponent2 gets GSAvatar3.
// The user has no slot.
constexpr std::array summary_seats{LocalSeat::partner, LocalSeat::opponent1, LocalSeat::opponent2};

} // namespace

GameEnd::GameEnd(Scene& scene, OnlineGame& game) : TablePart(scene, game) {
    bind("menu_click", [this] { are_you_sure(); });
    bind("cancel_exit", [this] { ConfirmExit.hide(); });
    bind("confirm_click", [this] { confirm_click(); });
    bind("main_menu", [this] { start(main_menu()); });
    bind("play_again", [this] { play_again(); });
}

void GameEnd::end_game() {
    state_.game_over = true;
    const Team winners =
        game_winner(state_.scores, state_.high_bidder, state_.rules, online_tie_winner(state_.my_position));
    winners_ = winners;
    show_winners(winners);
    Send_Game_Finish(winners);

    // The && matters: count_win is reached only after a win of the user's team, so a loss does not
    // count. Its answer picks the rating or the ad, never both.
    const bool asks_for_rating = winners == Team::user && ads_.count_win();
    prefs().save();
    start(asks_for_rating ? show_rating() : show_ad());
    platform().analytics.level_end(u"OnlineGame"_s);
}

void GameEnd::show_winners(Team winners) {
    announce_game_winner(view_, winners);
    // An outright win of the bidders only adds the exclamation mark to a team's name; the user's
    // own win reads the same either way.
    const bool outright = bidders_win_outright(state_.scores, state_.high_bidder, state_.rules);
    const QString text = winners == Team::user
                             ? u"You Won!"_s
                             : state_.team_names(winners) + (outright ? u" won!"_s : u" won"_s);
    // Both texts are set now because game_summary decides only later which panel opens.
    GSWinnerText.set_text(text);
    PAWinnerText.set_text(text);
}

void GameEnd::Send_Game_Finish(Team winners) {
    // Local seats differ from client to client, so each is converted to its server seat before its
    // number goes out.
    const auto number = [this](LocalSeat seat) { return seat_number(state_.get_server_position(seat)); };
    const auto [winner1, winner2] = seats_of(winners);
    const auto [loser1, loser2] = seats_of(other_team(winners));
    game_.requests.report(request::game_finish, carrying(game_.requests.scores()
                                                             .add("winner1", number(winner1))
                                                             .add("winner2", number(winner2))
                                                             .add("loser1", number(loser1))
                                                             .add("loser2", number(loser2))));
}

Routine GameEnd::show_ad() {
    co_await ads_.show_ad(AdAction::game_ended);
    game_summary();
}

// The summary opens after 2.5 s and the prompt follows at 2.75 s, so the player sees the result
// first.
Routine GameEnd::show_rating() {
    co_await wait(2.5s);
    game_summary();
    co_await wait(0.25s);
    platform().rating.show();
}

void GameEnd::game_summary() {
    // The question may still be open from before the game ended. It no longer applies, since
    // leaving now needs no confirmation.
    ConfirmExit.hide();
    if (state_.private_game) {
        log(prefs().get_string("game_code"));
        PlayAgain.show();
        return;
    }
    // PlayerPopups comes back here after each question at the end of the game, so refilling the
    // slots also brings the buttons up to date.
    for (int slot = 0; const LocalSeat seat : summary_seats) {
        fill_summary_slot(++slot, seat);
    }
    GameSummary.show();
}

// Picture and name are those of whoever has the seat now, while the buttons go by state_.Players.
// The two differ once a robot has taken over.
void GameEnd::fill_summary_slot(int slot, LocalSeat seat) {
    const QString number = QString::number(slot);
    picture_of(GameSummary.find(u"GSAvatar"_s + number)).show_picture(view_.seats.picture(seat));
    GameSummary.find<Widget>(u"GSName"_s + number).set_text(state_.names[seat]);
    game_.popups.offer_actions(seat, GameSummary.find(u"AddFriend"_s + number),
                               GameSummary.find(u"Block"_s + number));
}

void GameEnd::hide_summary() {
    GameSummary.hide();
}

void GameEnd::play_again() {
    click();
    const bool is_scheduled = prefs().get_string("game_code").size() == scheduled_code_length;
    load_scene(is_scheduled ? u"PregameWaitingRoom"_s : u"TableWaitingRoom"_s);
}

// A finished game is left at once. In a running one the question opens, unless leave() is already
// under way, which the handle kept by confirm_click tells.
void GameEnd::are_you_sure() {
    if (state_.game_over) {
        start(main_menu());
    } else if (!leaving_.running()) {
        ConfirmExit.show();
    }
}

void GameEnd::confirm_click() {
    ConfirmExit.hide();
    leaving_ = start(leave());
}

// game_over is left alone during the ad. If the game ends meanwhile, main_menu finds the flag set
// and sends no notice.
Routine GameEnd::leave() {
    co_await ads_.show_ad(AdAction::leaving);
    co_await main_menu();
}

Routine GameEnd::main_menu() {
    // Once the service has the notice, a pulse would be told that the user has been removed.
    if (!std::exchange(state_.game_over, true)) {
        co_await Send_I_Quit();
    }
    load_scene(u"Menu"_s);
}

// Tried once, and the reply is only logged, so a refusal does not keep the user at the table.
// main_menu awaits this before it loads the menu.
Routine GameEnd::Send_I_Quit() {
    const Payload payload = Payload().add("user_id", state_.user_id);
    const Reply reply = co_await game_.requests.send_once(request::quit, payload);
    log(reply.text);
    co_await wait(0.25s);
}

} // namespace meldhaven::online
