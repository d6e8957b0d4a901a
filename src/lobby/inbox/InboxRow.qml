// One notification of the list. An unread one has a green ring and bold lettering.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: notification

    required property var row
    readonly property bool unread: row.unread

    name: "InboxRow_" + row.id
    width: ListView.view.width
    height: 100
    label: (unread ? "Unread: " : "") + row.from + ", " + row.subject
    handler: "Open_Message"
    argument: row.id

    Tile {
        anchors.fill: parent
        color: notification.unread !== notification.pressed ? Theme.raised : Theme.well
    }

    Avatar {
        id: sender
        name: "Icon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 74
        avatarId: notification.row.avatar
        inner: "inner/blue"
        ringTint: notification.unread ? Theme.good : Theme.brassDark
    }

    Column {
        anchors { left: sender.right; right: envelope.left; margins: 14; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label {
            name: "FromLabel"
            width: parent.width
            text: notification.row.from
            fontSize: 24
            align: Text.AlignLeft
            bold: notification.unread
        }

        Label {
            name: "SubjectLabel"
            width: parent.width
            text: notification.row.subject
            fontSize: 20
            align: Text.AlignLeft
            color: notification.unread ? Theme.brassLight : Theme.muted
        }

        Label {
            name: "DateLabel"
            width: parent.width
            text: notification.row.date
            fontSize: 16
            align: Text.AlignLeft
            color: Theme.muted
            bold: notification.unread
        }
    }

    Icon {
        id: envelope
        anchors { right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
        glyph: notification.unread ? "mail" : "mail-open"
        tint: notification.unread ? Theme.good : Theme.line
    }
}
