// A round picture in a ring. Show a player by avatarId, or any picture by name. With a handler it is a button.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

TapArea {
    id: avatar

    property alias avatarId: face.avatarId
    property alias picture: face.source
    property alias keepOnFailure: face.keepOnFailure
    property alias ring: ring.source
    property alias ringTint: ring.tint
    property alias inner: inner.source

    width: 80
    height: width
    label: "Player picture"
    tappable: handler !== ""

    Picture {
        id: inner
        name: "Button"
        anchors { fill: parent; margins: avatar.width * 0.03 }
        source: "inner/gray"

        SceneObject {
            name: "MaskImage"
            anchors { fill: parent; margins: avatar.width * 0.055 }

            AvatarPicture {
                id: face
                name: "Avatar"
                anchors.fill: parent
                opacity: avatar.pressed ? 0.7 : 1
            }
        }
    }

    Picture {
        id: ring
        anchors.fill: parent
        source: "ring/gold"
    }
}
