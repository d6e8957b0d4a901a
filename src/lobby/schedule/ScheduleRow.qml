// One game of the list: its host and its start. A game that can be joined is green.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: game

    required property var row
    readonly property bool soon: row.soon
    readonly property color color: soon ? Qt.rgba(0.5, 1, 0.5, 1) : Theme.raised
    // The light green needs dark lettering.
    readonly property color lettering: soon ? Theme.ink : Theme.cream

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
        spacing: 6

        Label {
            name: "Host"
            width: parent.width / scale
            // Draws the title a fifth larger than its size. At its size by name length it stands above the
            // date; shrunk for the widest names, on one line or two, it can come under it (12 shows as 14.4).
            scale: 1.2
            transformOrigin: Item.Left
            text: game.row.title
            fontSize: game.row.titleSize
            align: Text.AlignLeft
            color: game.lettering
            bold: true
            // The widest names take a second line rather than lose the end of the title.
            wrap: true
            shrinkFirst: true
        }

        Label {
            name: "Date"
            width: parent.width
            text: game.row.date
            fontSize: Theme.caption
            align: Text.AlignLeft
            color: game.soon ? game.lettering : Theme.muted
        }
    }

    Label {
        id: time
        name: "Time"
        anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
        width: 104
        text: game.row.time
        color: game.soon ? game.lettering : Theme.brassLight
        bold: true
    }

    Icon {
        id: arrow
        anchors { right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        width: 24
        glyph: "right"
        tint: game.soon ? game.lettering : Theme.muted
    }
}
