// The cards of a best hand, in up to three overlapping rows that hang from its upper edge. See best_hand.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

RowList {
    id: panel

    readonly property alias count: cards.count
    // How far a card reaches above its position, whatever its size. Positions count from the panel's middle.
    readonly property real rise: 60

    width: parent.width
    height: 2 * rise

    Repeater {
        id: cards
        model: panel.model

        CardPicture {
            required property var row
            required property int index

            name: "BHCard_" + index
            pivot: Qt.point(0.5, 1 - panel.rise / height)
            at: row.position
            width: row.width
            source: row.picture
        }
    }
}
