/*
 * Builds the lobby's scene table, tying each controller type to a scene name and to the QML file
 * that shows it.
 */
#include "lobby/scenes.h"

#include "lobby/custom_table.h"
#include "lobby/inbox/inbox.h"
#include "lobby/pregame_room/friends_waiting_room.h"
#include "lobby/schedule/new_scheduled_game.h"
#include "lobby/schedule/schedule.h"
#include "lobby/select_table/select_table.h"
#include "lobby/table_waiting_room/table_waiting_room.h"

namespace meldhaven {

// A scene name need not match its class: FriendsWaitingRoom is listed as PregameWaitingRoom.
// NewScheduledGame loads "Schedule" by string, so a rename here has to be repeated there.
SceneList lobby_scenes() {
    return {
        scene_entry<CustomTable>("CustomTable", "Lobby/CustomTable.qml"),
        scene_entry<Inbox>("Inbox", "Lobby/Inbox.qml"),
        scene_entry<NewScheduledGame>("NewScheduledGame", "Lobby/NewScheduledGame.qml"),
        scene_entry<FriendsWaitingRoom>("PregameWaitingRoom", "Lobby/PregameWaitingRoom.qml"),
        scene_entry<Schedule>("Schedule", "Lobby/Schedule.qml"),
        scene_entry<SelectTable>("SelectTable", "Lobby/SelectTable.qml"),
        scene_entry<TableWaitingRoom>("TableWaitingRoom", "Lobby/TableWaitingRoom.qml"),
    };
}

} // namespace meldhaven
