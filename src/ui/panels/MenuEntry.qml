// One line of a DropMenu.
import QtQuick

TapArea {
    id: entry

    property alias icon: glyph.glyph

    width: parent.width
    height: 66

    Tile {
        anchors.fill: parent
        visible: entry.pressed
    }

    Icon {
        id: glyph
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        tint: Theme.brass
    }

    Label {
        anchors { left: glyph.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: entry.text
        fontSize: Theme.large
        align: Text.AlignLeft
    }
}
