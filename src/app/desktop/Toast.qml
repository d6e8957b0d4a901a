// A short notice near the foot of the window. Taps go through it.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneCanvas {
    property alias message: message.text

    name: "Toast"

    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
        width: 456
        height: message.height + 2 * Theme.gap
        color: Theme.cream
        radius: 22
        shadow: 10

        Label {
            id: message
            name: "Message"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            color: Theme.ink
            fontSize: Theme.caption
            bold: true
            wrap: true
        }
    }
}
