// One meld of the scoring panel. Its cards are tucked behind the lower edge, so their corners can be large.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Tile {
    id: box

    required property var row
    readonly property real margin: height * 0.11

    name: row.name

    Label {
        anchors { left: cards.left; right: points.left; verticalCenter: points.verticalCenter }
        text: box.row.title
        fontSize: box.height * 0.215
        align: Text.AlignLeft
        bold: true
    }

    Label {
        id: points
        name: "Points"
        anchors.right: cards.right
        y: 1
        text: box.row.points
        fontSize: box.height * 0.28
        color: Theme.brassLight
        bold: true
    }

    Item {
        id: cards

        readonly property real cardWidth: box.height * 0.56
        readonly property real step: Math.min(cardWidth + 2, (width - cardWidth) / Math.max(1, faces.count - 1))

        anchors { fill: parent; topMargin: box.height * 0.38; leftMargin: box.margin; rightMargin: box.margin }
        clip: true

        Repeater {
            id: faces
            model: box.row.pictures

            CardPicture {
                required property int index
                required property string modelData

                x: index * cards.step
                width: cards.cardWidth
                source: modelData
            }
        }
    }
}
