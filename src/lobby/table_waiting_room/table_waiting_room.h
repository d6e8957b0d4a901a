// The waiting room of a public table: registers the user there and checks in until the service has formed a
// game, which it hands to the pre-game room.
#pragma once

#include "lobby/table_waiting_room/waiting_players.h"
#include "lobby/waiting/check_in_poll.h"
#include "lobby/waiting/panel_screen.h"
#include "ui/panels/scheduled_game_reminder.h"

namespace meldhaven {

class TableWaitingRoom : public PanelScreen {
public:
    explicit TableWaitingRoom(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;
    void on_back_key() override;
    void show_error(const QString& text) override;

    void check_login();
    CheckInPoll::Room check_in_terms();
    Routine Enter_Table();
    void log_in_again();
    void handle_response(const Reply& reply);
    void game_formed(const Reply& reply);
    void remind_of_scheduled_game();
    void Join_Scheduled_Game();

    Widget& TitleText = find<Widget>("TitleText");
    Widget& HeaderText = find<Widget>("HeaderText");
    Widget& WaitingText = find<Widget>("WaitingText");
    SceneObject& ScrollViewObject = find("ScrollViewObject");
    SceneObject& ScrollViewContainer = find("ScrollViewContainer");

    const Account account_ = stored_account(prefs());
    const int table_id;
    CheckInPoll poll_{scene(), check_in_terms()};
    WaitingPlayers players_{scene(), [this](const QString& text) { show_error(text); }};
    ScheduledGameReminder reminder_{scene()};
};

} // namespace meldhaven
