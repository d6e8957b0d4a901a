// The user's online record and best hand. See online_record.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    name: "OnlinePanel"

    Grid {
        id: record
        width: parent.width
        columns: 2
        spacing: 10

        StatTile { caption: "Rating"; valueName: "Rating"; valueColor: Theme.brassLight }
        StatTile { caption: "Trend"; valueName: "Online_Trend" }
        StatTile { caption: "Wins"; valueName: "Online_Wins" }
        StatTile { caption: "Losses"; valueName: "Online_Losses" }
        StatTile { caption: "Abandoned"; valueName: "Abandoned" }

        StatTile {
            caption: "Penalties"
            valueName: "Penalties"

            // The button's position counts from the middle of the tile's upper edge.
            SceneObject {
                anchor: Qt.point(0.5, 1)
                pivot: Qt.point(0.5, 1)
                width: parent.width
                height: parent.height

                IconButton {
                    name: "InfoButton"
                    anchor: Qt.point(0.5, 1)
                    at: Qt.point(84, -74)
                    visible: false
                    width: 44
                    icon: "info"
                    label: "About penalties"
                    handler: "Show_PenaltyInfo"
                }
            }
        }
    }

    Tile {
        anchors { top: record.bottom; topMargin: 10; bottom: parent.bottom }
        width: parent.width
        color: Theme.well

        Heading {
            id: title
            y: 20
            width: parent.width
            text: "Your Best Hand"
        }

        Ornament {
            id: ornament
            anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter }
        }

        BestHandCards {
            id: cards
            name: "BHCardPanel"
            anchors { top: ornament.bottom; topMargin: 22 }

            Label {
                name: "MeldPoints"
                pivot: Qt.point(0.5, 1)
                at: Qt.point(0, -165)
                visible: false
                width: parent.width
                height: 44
                fontSize: Theme.large
                bold: true
            }
        }

        Icon {
            id: placeholder
            anchors.centerIn: parent
            visible: cards.count === 0
            width: 88
            glyph: "cards"
            tint: Theme.line
        }

        Label {
            name: "NoBHLabel"
            anchors { top: placeholder.bottom; left: parent.left; right: parent.right; margins: Theme.padding }
            visible: false
            text: "No best hand yet. Your highest meld in an online game will be shown here."
            color: Theme.muted
            wrap: true
        }
    }
}
