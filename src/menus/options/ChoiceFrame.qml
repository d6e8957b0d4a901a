// One of several looks to choose from. Its value says whether it is the one in use.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

TapArea {
    id: choice

    readonly property bool chosen: value === true

    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen

    Tile {
        anchors.fill: parent
        color: choice.pressed ? Theme.raised : Theme.well
        edgeColor: choice.chosen ? Theme.brassLight : Theme.line
        edgeWidth: choice.chosen ? 4 : 1.5
    }

    Plate {
        x: parent.width - 26
        y: -6
        z: 1
        visible: choice.chosen
        width: 32
        height: width
        radius: width
        color: Theme.brassLight

        Icon { anchors.centerIn: parent; width: 22; glyph: "check"; tint: Theme.ink }
    }
}
