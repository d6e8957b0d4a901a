// Some cards, with a line that says what they show.
import QtQuick
import Meldhaven.Ui

Tile {
    id: figure

    property alias cards: strip.cards
    property alias marked: strip.marked
    property alias caption: caption.text

    height: caption.y + caption.height + 10

    CardStrip {
        id: strip
        x: 12
        y: 14
        width: figure.width - 2 * x
    }

    Label {
        id: caption
        anchors { top: strip.bottom; left: strip.left; right: strip.right; topMargin: 10 }
        fontSize: 19
        color: Theme.brassLight
        wrap: true
    }
}
