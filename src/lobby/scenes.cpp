#include "lobby/scenes.h"

#include "lobby/custom_table.h"
#include "lobby/inbox/inbox.h"
#include "lobby/schedule/new_scheduled_game.h"
#include "lobby/schedule/schedule.h"

namespace meldhaven {

SceneList lobby_scenes() {
    return {
        scene_entry<CustomTable>("CustomTable", "Lobby/CustomTable.qml"),
        scene_entry<Inbox>("Inbox", "Lobby/Inbox.qml"),
        scene_entry<NewScheduledGame>("NewScheduledGame", "Lobby/NewScheduledGame.qml"),
        scene_entry<Schedule>("Schedule", "Lobby/Schedule.qml"),
    };
}

} // namespace meldhaven
