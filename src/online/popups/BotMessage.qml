// The notice that a robot has taken a seat. It dims nothing, because the game goes on around it.
import QtQuick
import Meldhaven.Ui

Panel {
    id: notice

    name: "BotMessage"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 14
    z: 9
    width: 450
    height: column.height + 2 * column.y
    visible: false

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        x: Theme.padding
        y: 20
        width: notice.width - 2 * x
        spacing: 10

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Sitter { avatarName: "ReplaceAvatar"; labelName: "ReplaceName"; opacity: 0.75 }
            Icon { y: 24; width: 36; glyph: "right"; tint: Theme.brass }
            Sitter { avatarName: "BotAvatar"; labelName: "BotName" }
        }

        Label {
            name: "ReplaceText"
            width: parent.width
            wrap: true
        }

        PlayerButtons { friendName: "ReplaceAddFriend"; blockName: "ReplaceBlockFriend" }
    }

    IconButton {
        anchors { top: parent.top; right: parent.right; margins: 6 }
        handler: "close_bot_message"
        framed: false
        icon: "close"
        label: "Close"
    }

    component Sitter: Column {
        property alias avatarName: picture.name
        property alias labelName: caption.name

        width: 150
        spacing: 4

        Avatar {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
        }

        Label {
            id: caption
            width: parent.width
            bold: true
        }
    }
}
