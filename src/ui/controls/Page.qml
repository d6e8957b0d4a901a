// The root of a screen: the canvas, with the card room's wall behind everything.
import QtQuick
import Meldhaven.Engine

SceneCanvas {
    property alias background: background.source

    Picture {
        id: background
        name: "Background"
        anchors.fill: parent
        source: "backdrop"
    }
}
