// A speech bubble that sizes itself to its text, with its tail pointing down or up.
import QtQuick
import Meldhaven.Engine

Widget {
    id: bubble

    property real maximumWidth: 320
    property bool tailUp: false

    width: Math.min(maximumWidth, metrics.advanceWidth + 34)
    height: fontSize * 1.25 + 16

    // The outline tells a bubble from the white cards that it may lie on.
    Plate {
        anchors { fill: tail; margins: -2 }
        radius: 3
        rotation: 45
        color: Theme.ink
    }

    Plate {
        anchors.fill: parent
        radius: 16
        color: Theme.cream
        edgeColor: Theme.ink
        edgeWidth: 2
        shadow: 3
    }

    Plate {
        id: tail
        x: (bubble.width - width) / 2
        y: (bubble.tailUp ? 3 : bubble.height - 3) - height / 2
        width: 16
        height: 16
        radius: 2
        rotation: 45
        color: Theme.cream
    }

    Label {
        name: "Text"
        anchors.centerIn: parent
        width: parent.width - 20
        text: bubble.text
        fontSize: bubble.fontSize
        color: Theme.ink
        bold: true
    }

    TextMetrics {
        id: metrics
        text: bubble.text
        font.family: Theme.textFont
        font.pixelSize: Math.round(bubble.fontSize)
        font.weight: Font.Bold
        font.hintingPreference: Font.PreferNoHinting
    }
}
