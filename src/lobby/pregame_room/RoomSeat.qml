// One seat of the pre-game room: a picture over a name plate. Its argument is the local seat's number.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

TapArea {
    id: seat

    property bool own: false
    property bool taken: false
    // Marks the seat, while it is empty, as one that the user can put a robot into.
    property bool fillable: false
    property alias picture: avatar.picture

    width: 130
    height: 128
    label: caption.text
    handler: "Show_Player_Info"

    Avatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        inner: seat.taken ? "inner/blue" : "inner/gray"
        ring: seat.own ? "ring/gold" : "ring/blue"
        ringTint: seat.taken ? "transparent" : Theme.line

        Plate {
            anchors { fill: parent; margins: 6 }
            visible: !seat.taken || seat.pressed
            radius: width
            color: Theme.night
            opacity: seat.taken ? 0.3 : 0.75
        }

        Icon {
            anchors.centerIn: parent
            visible: seat.fillable && !seat.taken
            width: 40
            glyph: "plus"
            tint: Theme.brassLight
        }
    }

    Picture {
        name: "kelpra"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 88
        height: 22
        scale: 1.5
        transformOrigin: Item.Bottom
        source: seat.own ? "bar/gold" : "bar/blue"

        Label {
            id: caption
            name: "Text"
            anchors.centerIn: parent
            width: parent.width - 12
            bold: seat.taken
            color: seat.own ? Theme.ink : seat.taken ? Theme.cream : Theme.muted
        }
    }
}
