// One figure of the online record, half as wide as its grid. A dash stands in until the figure arrives.
import QtQuick
import Meldhaven.Ui

Tile {
    property alias caption: caption.text
    property alias valueName: value.name
    property alias valueColor: value.color

    width: Math.max(0, parent.width - 10) / 2
    height: 114

    Label {
        id: caption
        name: value.name + "_Text"
        y: 18
        width: parent.width
        color: Theme.muted
    }

    Label {
        id: value
        anchor: Qt.point(0.5, 1)
        at: Qt.point(0, -74)
        width: parent.width - Theme.gap
        text: "–"
        fontSize: Theme.title
        bold: true
    }
}
