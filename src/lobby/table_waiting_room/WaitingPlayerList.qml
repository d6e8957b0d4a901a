// The players waiting at a public table, with an outline for each of the four seats that is still open.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: list

    readonly property int seats: 4
    readonly property real rowHeight: Math.floor((height + rows.spacing) / seats - rows.spacing)
    // Rows are laid out large and shrunk, which brings the names' sizes into line with the panel's texts.
    readonly property real rowScale: 0.7

    Repeater {
        model: list.seats

        Tile {
            required property int index

            y: index * (list.rowHeight + rows.spacing)
            width: list.width
            height: list.rowHeight
            visible: index >= rows.count
            color: Theme.well

            Label {
                anchors.centerIn: parent
                text: "Open seat"
                color: Theme.muted
                opacity: 0.6
            }
        }
    }

    ScrollList {
        id: rows
        name: "PlayerRows"
        anchors.fill: parent

        Item {
            id: slot

            required property var row

            width: list.width
            height: list.rowHeight

            PlayerRow {
                row: slot.row
                width: slot.width / scale
                height: slot.height / scale
                scale: list.rowScale
                transformOrigin: Item.TopLeft
                radius: 12 / scale
                nameName: "Display_Name"
                nameSize: slot.row.nameSize
                pictureHandler: "Show_Player_Info"

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "star"
                    tint: Theme.brass
                }

                Label {
                    name: "Rating"
                    width: 86
                    text: slot.row.rating
                    fontSize: Theme.heading
                    color: Theme.brassLight
                    align: Text.AlignLeft
                }
            }
        }
    }
}
