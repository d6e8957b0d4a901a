// A round button that shows only an icon. Give it a label for screen readers.
import QtQuick
import Meldhaven.Engine

TapArea {
    id: button

    property alias icon: glyph.glyph
    property alias tint: glyph.tint
    property color color: Theme.raised
    property bool framed: true

    width: 52
    height: width
    label: icon
    opacity: enabled ? 1 : 0.35

    Plate {
        anchors.fill: parent
        visible: button.framed || button.pressed
        color: button.pressed ? Qt.darker(button.color, 1.3) : button.color
        sheen: button.pressed ? 0 : 0.3
        edgeColor: Theme.brassDark
        radius: button.height
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        width: Math.min(button.width, button.height) * 0.56
        tint: Theme.brassLight
    }
}
