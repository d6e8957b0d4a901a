// An on/off switch. Its value is a bool.
import QtQuick
import Meldhaven.Engine

TapArea {
    id: toggle

    readonly property bool on: value === true

    width: 84
    height: 52
    value: false
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on
    onTapped: value = !on

    Plate {
        id: track
        anchors.centerIn: parent
        width: parent.width
        height: parent.height * 0.8
        radius: height
        color: toggle.on ? Theme.brass : Theme.well
        edgeColor: toggle.on ? Theme.brassLight : Theme.line

        Plate {
            x: toggle.on ? track.width - width - y : y
            y: track.height * 0.12
            width: track.height - 2 * y
            height: width
            radius: width
            color: toggle.on ? Theme.cream : Theme.muted
            sheen: 0.2
            shadow: 2

            Behavior on x {
                enabled: toggle.animated
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
