// The game's code with its share button. The code grows to the right, so the controller moves a longer one left.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    name: "GameCodeDisplay"
    width: 330
    height: 70

    Tile {
        width: 38 + code.text.length * 42
        height: parent.height
        visible: code.text !== ""
        color: Theme.well
        edgeColor: Theme.line

        Label {
            id: code
            name: "GameCode"
            anchors.centerIn: parent
            width: parent.width - 20
            color: Theme.brassLight
            bold: true
        }

        IconButton {
            name: "ShareButton"
            anchors { left: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
            icon: "share"
            label: "Share the code"
            handler: "share"
        }
    }
}
