// The form that schedules a game with friends: when, under which rules, with whom and how often.
#pragma once

#include "lobby/schedule/board_screen.h"
#include "lobby/schedule/invite_form.h"
#include "lobby/schedule/rules_form.h"
#include "lobby/schedule/start_time_form.h"

namespace meldhaven {

class NewScheduledGame : public BoardScreen {
public:
    explicit NewScheduledGame(Scene& scene);

private:
    void on_logged_in() override;
    void size_objects() override;
    void on_back_key() override;

    void check_recurrance(bool repeats);
    void send_scheduled_game();
    Routine Send_Scheduled_Game();
    Payload game_payload() const;
    void show_error(const QString& msg);

    Widget& Recurrance = find<Widget>("Recurrance");
    SceneObject& ErrorPanel = find("ErrorPanel");
    Widget& ErrorText = find<Widget>("ErrorText");
    StartTimeForm start_time_{scene(), [this](const QString& msg) { show_error(msg); }};
    RulesForm rules_{scene()};
    InviteForm invites_{scene(), [this](const QString& msg) { show_error(msg); }};
};

} // namespace meldhaven
