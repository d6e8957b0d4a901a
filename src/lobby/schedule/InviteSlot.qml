// A place at a new scheduled game: the invited friend, or a plus while it is empty. See invite_form.h.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: place

    property int slot
    readonly property bool filled: friendName.text !== ""

    name: "Player" + slot
    height: 124
    label: filled ? friendName.text : "Invite a friend"
    handler: "add_friend"
    argument: slot

    Tile {
        anchors.fill: parent
        color: place.filled || place.pressed ? Theme.raised : Theme.well
        edgeColor: place.filled ? "transparent" : Theme.line
    }

    Avatar {
        id: picture
        y: 8
        anchors.horizontalCenter: parent.horizontalCenter
        visible: place.filled
        width: 78
    }

    Icon {
        anchors.centerIn: parent
        visible: !place.filled
        width: 40
        glyph: "plus"
        tint: Theme.muted
    }

    Label {
        id: friendName
        name: "FriendName"
        anchors { top: picture.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 2 }
        width: parent.width - 8
        fontSize: Theme.caption
        fit: true
        wrap: true
        bold: true
    }
}
