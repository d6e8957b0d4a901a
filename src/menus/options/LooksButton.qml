// Shows one of the chosen looks, and opens its picker.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

TapArea {
    id: button

    property alias buttonName: tile.name
    property alias picture: image.source

    Tile {
        id: tile
        anchors.fill: parent
        color: button.pressed ? Theme.well : Theme.raised
        edgeColor: Theme.brassDark

        Picture {
            id: image
            name: "Image"
            anchors { top: parent.top; bottom: caption.top; horizontalCenter: parent.horizontalCenter; topMargin: 12; bottomMargin: 4 }
            width: height * 1.4
        }

        Label {
            id: caption
            anchors { bottom: parent.bottom; bottomMargin: 7 }
            width: parent.width
            text: button.text
            fontSize: 23
            color: Theme.brassLight
        }
    }
}
