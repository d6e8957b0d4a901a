// Reminds the user of a scheduled game that is about to start (ScheduledGameReminder.qml). The screen binds
// its buttons, Join_Scheduled_Game and dismiss_scheduled_game.
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

class ScheduledGameReminder : public Component {
public:
    using Component::Component;

    /// Shows the reminder a second from now when the game starts within 14 whole minutes; once a visit.
    void remind_if_soon(const QDateTime& game_start);
    void hide() { ScheduledGame.hide(); }

private:
    Routine show_scheduled_game(qint64 min_remaining);

    SceneObject& ScheduledGame = find("ScheduledGame");
    Widget& SGText = find<Widget>("SGText");
    bool dismiss_sg = false;
};

} // namespace meldhaven
