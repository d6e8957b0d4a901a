// One of a game's three invitees, with their answer. A place that nobody holds is faint.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: invitee

    property int slot
    property bool declined: false
    property bool replaceable: false

    name: "Player" + slot
    height: 76
    opacity: status.text === "" ? 0.45 : 1
    label: player.text + " " + status.text
    handler: "update_invite"
    argument: slot

    Tile {
        anchors.fill: parent
        edgeColor: invitee.replaceable ? Theme.brassDark : "transparent"
    }

    Avatar {
        id: picture
        name: invitee.name + "Avatar"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 62
    }

    Column {
        anchors { left: picture.right; right: answer.left; margins: 12; verticalCenter: parent.verticalCenter }

        Label {
            id: player
            name: invitee.name + "Name"
            width: parent.width
            align: Text.AlignLeft
            bold: true
        }

        Label {
            visible: invitee.replaceable
            width: parent.width
            text: "Tap to replace"
            fontSize: Theme.caption
            align: Text.AlignLeft
            color: Theme.brassLight
        }
    }

    // The answers' colours are dark, and need a ground darker than the theme's.
    Tile {
        id: answer
        anchors { right: parent.right; margins: 10; verticalCenter: parent.verticalCenter }
        width: 112
        height: 38
        radius: height
        color: status.text === "" ? "transparent" : Qt.darker(Theme.night, 3)

        Label {
            id: status
            name: invitee.name + "Status"
            anchors.centerIn: parent
            width: parent.width - 12
            fontSize: 20
            bold: true
        }
    }
}
