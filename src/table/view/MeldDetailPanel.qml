// A seat's meld, broken down into its named melds. See meld_detail.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Dimmer {
    name: "MeldDetailPanel"
    handler: "close_meld_detail"

    LogPage {
        id: panel
        name: "Panel"
        title: "Melds"
        closeHandler: "close_meld_detail"

        ScrollList {
            id: list
            name: "MeldScrollView"
            // The panel places the list by a point a little below its top edge.
            pivot: Qt.point(0.5, 1 - 48 / height)
            width: 420
            height: Math.max(100, panel.height - 118)
            spacing: 6

            SceneObject {
                id: line

                required property var row

                name: row.kind === "line" ? "GameLogLine" : "MeldDetailRow"
                width: list.width
                height: row.height

                Ornament { anchors.centerIn: parent; width: 350; height: 40; visible: line.row.kind === "line" }

                Label {
                    readonly property bool total: line.row.kind === "total"

                    name: "MeldText"
                    visible: line.row.kind !== "line"
                    anchor: Qt.point(0.07, total ? 0.5 : 1)
                    at: total ? Qt.point(180, 0) : Qt.point(180, -12)
                    width: 380
                    text: line.row.text ?? ""
                    fontSize: total ? 28 : Theme.body
                    color: total ? Theme.brassLight : Theme.cream
                    bold: true
                    align: total ? Text.AlignHCenter : Text.AlignLeft
                }

                CardSpread {
                    anchor: Qt.point(0, 1)
                    at: Qt.point(line.row.height > 75 ? 46 : 38, line.row.height > 75 ? -46 : -51)
                    cardWidth: line.row.height > 75 ? 29 : 32
                    cards: line.row.cards ?? []
                }
            }
        }
    }
}
