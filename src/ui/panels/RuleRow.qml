// One setting: a caption on a tile, over the control that is given as the child.
import QtQuick
import Meldhaven.Engine

Tile {
    id: row

    default property alias control: seat.data
    property alias caption: caption.text
    property alias captionName: caption.name

    width: 200
    height: 108

    children: [
        Label {
            id: caption
            anchors { top: parent.top; bottom: seat.top; left: parent.left; right: parent.right; margins: 3; leftMargin: 10; rightMargin: 10 }
            fontSize: Math.min(row.height * 0.18, 23)
            color: Theme.brassLight
            wrap: true
            fit: true
        },
        SceneObject {
            id: seat
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: row.height * 0.09 }
            width: Math.min(row.width - 16, 340)
            height: Math.min(row.height * 0.42, row.width * 0.215)
        }
    ]
}
