// Darkens the screen and takes the taps meant for what lies behind it. It starts hidden.
import QtQuick
import Meldhaven.Engine

Widget {
    id: dimmer

    property alias color: shade.color

    anchors.fill: parent
    z: 10
    visible: false
    opacity: visible ? 1 : 0

    Behavior on opacity {
        enabled: dimmer.animated && dimmer.visible
        NumberAnimation { duration: Theme.quick }
    }

    Rectangle {
        id: shade
        anchors { fill: parent; margins: -2 }
        color: Theme.shade
    }

    // A handler, if the dimmer has one, runs on a tap beside the content.
    MouseArea {
        anchors.fill: parent
        onClicked: dimmer.trigger()
        onWheel: wheel => wheel.accepted = true
    }
}
