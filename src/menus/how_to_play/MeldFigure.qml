// A meld as cards, with what it is worth.
import QtQuick
import Meldhaven.Ui

Tile {
    id: meld

    property alias title: title.text
    property alias cards: strip.cards
    // For one set of these cards in a hand, then for two and so on.
    required property var points

    name: "Meld"
    height: 128

    CardStrip {
        id: strip
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(meld.width * 0.4, 250)
    }

    Column {
        anchors { left: strip.right; right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label { id: title; width: parent.width; bold: true; align: Text.AlignLeft }

        Label {
            width: parent.width
            text: meld.points[0] + (meld.points[0] === 1 ? " point" : " points")
            fontSize: Theme.large
            bold: true
            color: Theme.brassLight
            align: Text.AlignLeft
        }

        Label {
            width: parent.width
            text: meld.points.slice(1).map((points, index) => "×" + (index + 2) + ": " + points).join("   ")
            fontSize: Theme.caption
            color: Theme.muted
            align: Text.AlignLeft
        }
    }
}
