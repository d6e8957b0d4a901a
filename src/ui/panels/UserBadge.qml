// The user's picture and name in a screen's top left corner. With a handler it is a button. See user_badge.h.
import QtQuick

Avatar {
    id: badge

    name: "Avatar"
    anchor: Qt.point(0, 1)
    at: Qt.point(60, -50)
    keepOnFailure: true
    label: "Your profile"

    TapArea {
        name: "NameButton"
        x: badge.width + 12
        width: 200
        height: badge.height
        tappable: badge.tappable
        label: badge.label
        onTapped: badge.trigger()

        Label {
            name: "PlayerName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            align: Text.AlignLeft
            bold: true
            // A small badge would make a long name unreadable.
            scale: Math.max(1, 1 / badge.scale)
            transformOrigin: Item.Left
        }
    }
}
