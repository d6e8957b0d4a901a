// The waiting room in front of every online game. With a stored "game_id" it waits for a game that is already
// matched; otherwise it joins the game of the stored "game_code", or creates a private one. When the game
// starts, it hands the four players to the online table through the preference store.
#pragma once

#include "lobby/pregame_room/room_chat.h"
#include "lobby/pregame_room/seat_actions.h"
#include "lobby/waiting/check_in_poll.h"
#include "lobby/waiting/game_seat.h"
#include "lobby/waiting/known_players.h"
#include "lobby/waiting/panel_screen.h"
#include "rules/game_rules.h"

namespace meldhaven {

class FriendsWaitingRoom : public PanelScreen {
public:
    explicit FriendsWaitingRoom(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;
    void on_back_key() override;
    void show_error(const QString& text) override;

    void load_settings();
    void check_login();
    void check_game_code();
    void wait_for_matched_game();
    Routine Count_Down_Giveup();
    Routine new_game_code();
    Routine join_game();
    Routine join_scheduled_game();
    Routine join_by_code(QString endpoint);
    void enter_room(GameSeat game, const QString& header);
    QString welcome() const;

    CheckInPoll::Room check_in_terms();
    Payload check_in_payload() const;
    void handle_response(const Reply& reply);
    void update_players(const QString& list);
    void update_footer();

    void Click_Play();
    Routine StartGame();
    void game_started();
    void Profile_Click();

    Widget& TitleText = find<Widget>("TitleText");
    Widget& HeaderText = find<Widget>("HeaderText");
    Widget& StartingText = find<Widget>("StartingText");
    Widget& FooterText = find<Widget>("FooterText");
    SceneObject& GameCodeDisplay = find("GameCodeDisplay");
    Widget& GameCode = find<Widget>("GameCode");
    SceneObject& PlayButton = find("PlayButton");
    SceneObject& ShareButton = find("ShareButton");

    RoomState room_;
    /// For a game that the user creates.
    GameRules rules_;
    QString game_code;
    /// The name of the player in the first seat.
    QString host;
    bool gave_up_ = false;

    CheckInPoll poll_{scene(), check_in_terms()};
    KnownPlayers known_{scene()};
    RoomSeats panels_{scene()};
    SeatActions actions_{scene(), room_, panels_, [this](const QString& text) { show_error(text); }};
    RoomChat chat_{scene(), room_, panels_};
};

} // namespace meldhaven
