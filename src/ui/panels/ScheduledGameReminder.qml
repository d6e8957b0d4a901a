// Offers to join a scheduled game that is about to start. See scheduled_game_reminder.h.
import QtQuick

ConfirmPopup {
    name: "ScheduledGame"
    title: "Scheduled Game"
    messageName: "SGText"
    confirmText: "Join"
    confirmHandler: "Join_Scheduled_Game"
    cancelText: "Not now"
    cancelHandler: "dismiss_scheduled_game"
}
