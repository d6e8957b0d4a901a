// A typed message beside its speaker's seat. The tail is at the bottom left, or mirrored at the bottom right,
// and the bubble grows away from it.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: bubble

    property bool mirrored: false

    name: "ChatBubble"
    at: Qt.point(120, 0)
    width: 226
    height: 170
    visible: false

    Plate {
        id: body
        x: bubble.mirrored ? bubble.width - width : 0
        anchors.bottom: parent.bottom
        width: Math.min(bubble.width, Math.max(80, metrics.advanceWidth + 30))
        height: message.height + 18
        radius: 16
        color: Theme.cream
        shadow: 4

        Plate {
            x: (bubble.mirrored ? body.width - 26 : 26) - width / 2
            y: body.height - height / 2 - 1
            width: 18
            height: 18
            radius: 2
            rotation: 45
            color: Theme.cream
        }

        Label {
            id: message
            name: "ChatText"
            anchors.centerIn: parent
            width: body.width - 24
            fontSize: text.length > 60 ? 16 : Theme.body
            color: Theme.ink
            wrap: true
        }
    }

    TextMetrics {
        id: metrics
        text: message.text
        font.family: Theme.textFont
        font.pixelSize: Math.round(message.fontSize)
        font.hintingPreference: Font.PreferNoHinting
    }
}
