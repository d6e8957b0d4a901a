// A computer character to choose: the face, the name and one to three stars for skill.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: tile

    required property var row
    property bool selected: false

    name: row.name

    TapArea {
        id: button
        name: "Button"
        anchors.fill: parent
        handler: "OnButton"
        argument: tile.row.name
        label: tile.row.name
        Accessible.selected: tile.selected

        Tile {
            anchors { fill: parent; margins: 1 }
            color: Qt.darker(tile.selected ? Theme.brass : Theme.raised, button.pressed ? 1.25 : 1)
            sheen: 0.25
            edgeColor: tile.selected ? Theme.brassLight : Theme.line
        }

        Avatar {
            id: face
            name: "Face"
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.height * 0.05
            width: tile.width * 0.61
            picture: tile.row.picture
            ring: tile.selected ? "ring/blue" : "ring/gold"
        }

        Label {
            id: caption
            name: "Name"
            anchors.top: face.bottom
            width: parent.width
            text: tile.row.name
            fontSize: tile.height * 0.145
            bold: true
            color: tile.selected ? Theme.ink : Theme.cream
        }

        Row {
            anchors { top: caption.bottom; horizontalCenter: parent.horizontalCenter }

            Repeater {
                model: tile.row.skill

                Icon {
                    width: tile.width * 0.115
                    glyph: "star-full"
                    tint: tile.selected ? Theme.ink : Theme.brass
                }
            }
        }

        Icon {
            anchors { top: parent.top; right: parent.right; margins: 6 }
            visible: tile.selected
            width: tile.width * 0.17
            glyph: "check"
            tint: Theme.ink
        }
    }
}
