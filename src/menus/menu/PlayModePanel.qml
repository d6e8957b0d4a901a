// Asks how to play: against the computer, online, or at a table whose code a friend has passed on.
import QtQuick
import Meldhaven.Ui

Dimmer {
    name: "PlayerMode"
    handler: "close_new_game"

    Panel {
        id: box
        name: "PlayModeBox"
        at: Qt.point(0, 0)

        MouseArea { anchors.fill: parent }

        IconButton {
            anchors { top: parent.top; right: parent.right; margins: 8 }
            framed: false
            icon: "close"
            label: "Close"
            handler: "close_new_game"
        }

        Column {
            id: column
            anchors.centerIn: parent
            width: Math.min(box.width - 3 * Theme.padding, 540)
            spacing: box.height * 0.027

            Column {
                width: parent.width

                Heading { name: "PlayModeTitle"; width: parent.width; fontSize: Theme.title; text: "New Game" }
                Ornament { anchors.horizontalCenter: parent.horizontalCenter }
            }

            Label { name: "PlayModeHeader"; width: parent.width; display: true; text: "Take a seat" }

            Button {
                id: computer
                name: "PlayComputerButton"
                width: parent.width
                height: box.height * 0.125
                fontSize: height * 0.38
                icon: "robot"
                text: "Play the Computer"
                handler: "Play_Computer"
            }

            Button {
                name: "OnlineButton"
                width: parent.width
                height: computer.height
                fontSize: computer.fontSize
                icon: "globe"
                text: "Play Online"
                handler: "Play_Online"
            }

            Label { name: "PlayModeOrText"; width: parent.width; display: true; text: "or join friends" }

            Item {
                width: parent.width
                height: join.height * join.scale + Theme.gap

                TextField {
                    name: "EnterCode"
                    width: parent.width - join.width * join.scale - Theme.gap
                    height: join.height * join.scale
                    icon: "key"
                    placeholder: "Game code"
                    inputMethodHints: Qt.ImhNoPredictiveText
                    handler: "Click_Join"
                }

                Button {
                    id: join
                    name: "JoinButton"
                    anchor: Qt.point(1, 1)
                    pivot: Qt.point(1, 1)
                    width: 130
                    kind: Button.Secondary
                    text: "Join"
                    handler: "Click_Join"
                }
            }
        }
    }
}
