// What has been said in the pre-game room, and the line to type in.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Popup {
    name: "GameLogPanel"
    title: "Chat"
    closeHandler: "close_log"
    boxWidth: Math.min(width - 16, 600)

    Tile {
        name: "ScrollViewObj"
        width: parent.width
        height: 400
        color: Theme.well

        Label {
            anchors.centerIn: parent
            visible: log.count === 0
            text: "No messages yet"
            color: Theme.muted
        }

        ScrollList {
            id: log
            name: "ScrollViewContainer"
            anchors { fill: parent; margins: 12 }

            SceneObject {
                id: line

                required property var row

                name: "GameLogChatRow"
                width: log.width
                height: Math.max(speaker.height, words.height)

                Avatar {
                    id: speaker
                    name: "Player"
                    width: 52
                    picture: line.row.picture
                }

                Label {
                    id: words
                    name: "LogText"
                    x: speaker.width + 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: line.width - x
                    text: line.row.text
                    align: Text.AlignLeft
                    wrap: true
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 10

        TextField {
            name: "ChatInput"
            width: parent.width - send.width - parent.spacing
            placeholder: "Say something..."
            handler: "Chat_Click"
            // A request has no way to carry this sign.
            validator: RegularExpressionValidator { regularExpression: /[^<]*/ }
        }

        IconButton {
            id: send
            width: Theme.controlHeight
            icon: "send"
            label: "Send"
            handler: "Chat_Click"
        }
    }
}
