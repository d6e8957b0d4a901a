// One game of the list: its host and its start. A game that can be joined is green.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: game

    required property var row
    readonly property bool soon: row.soon
    readonly property color color: soon ? Qt.rgba(0.5, 1, 0.5, 1) : Theme.raised

    name: "ScheduleRow_" + row.id
    width: ListView.view.width
    height: 96
    label: row.title + ", " + row.date + " " + row.time
    handler: "Show_Game_Details"
    argument: row.id

    Tile {
        anchors.fill: parent
        color: game.pressed ? Qt.darker(game.color, 1.2) : game.color
    }

    Avatar {
        id: host
        name: "Avatar"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        avatarId: game.row.avatar
    }

    Column {
        anchors { left: host.right; right: time.left; leftMargin: 14; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label {
            name: "Host"
            width: parent.width
            text: game.row.title
            fontSize: game.row.titleSize
            align: Text.AlignLeft
            color: game.soon ? Theme.ink : Theme.cream
            bold: true
        }

        Label {
            name: "Date"
            width: parent.width
            text: game.row.date
            fontSize: 20
            align: Text.AlignLeft
            color: game.soon ? Theme.ink : Theme.muted
        }
    }

    Label {
        id: time
        name: "Time"
        anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
        width: 108
        text: game.row.time
        color: game.soon ? Theme.ink : Theme.brassLight
        bold: true
    }

    Icon {
        id: arrow
        anchors { right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        width: 24
        glyph: "right"
        tint: game.soon ? Theme.ink : Theme.muted
    }
}
