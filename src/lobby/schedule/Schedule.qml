// The user's scheduled games. See schedule.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    Board {
        id: board
        name: "MainCanvas"
        title: "Scheduled Games"

        IconButton {
            x: board.width - width - 16
            y: (board.headerHeight - height) / 2
            visible: games.count > 0
            width: 48
            icon: "calendar-add"
            label: "Schedule a game"
            handler: "Change_Scene"
            argument: "NewScheduledGame"
        }

        SceneObject {
            id: view
            name: "ScrollView"
            anchor: Qt.point(0.5, 0)
            pivot: Qt.point(0.5, 0)

            ScrollList {
                id: games
                name: "ScrollViewContainer"
                anchors { fill: parent; margins: 10; topMargin: board.headerHeight - view.y }

                ScheduleRow {}
            }

            EmptyNotice {
                visible: games.count === 0
                icon: "calendar"
                messageName: "NoGames"
                hint: "Games that you host or are invited to appear here."

                Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320
                    icon: "calendar-add"
                    text: "Schedule a Game"
                    handler: "Change_Scene"
                    argument: "NewScheduledGame"
                }
            }
        }
    }

    HomeButton {}

    GameDetails {}

    ConfirmPopup {
        name: "ConfirmCancel"
        title: "Cancel Game"
        message: "Cancel this game for everyone?"
        confirmHandler: "cancel_game"
        cancelText: "No"
        cancelHandler: "close_window"
        dangerous: true
    }

    ConfirmPopup {
        name: "ConfirmDecline"
        title: "Decline Invitation"
        message: "Give up your seat in this game?"
        confirmHandler: "decline_invite"
        cancelText: "No"
        cancelHandler: "close_window"
        dangerous: true
    }

    ConfirmPopup {
        name: "UpdateInvite"
        title: "Replace Player"
        message: "This player declined. Invite a friend in their place?"
        confirmHandler: "choose_replacement"
        cancelText: "No"
        cancelHandler: "close_window"
    }

    FriendPicker {}
}
