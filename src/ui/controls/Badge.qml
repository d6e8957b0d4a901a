// A count on the corner of a button.
import QtQuick
import Meldhaven.Engine

Plate {
    property alias text: count.text

    width: height * Math.max(1, 0.35 + count.text.length * 0.4)
    height: 30
    radius: height
    color: "#C8323A"
    edgeColor: Theme.cream
    edgeWidth: height / 20

    Label {
        id: count
        name: "Text"
        anchors.centerIn: parent
        width: parent.width
        fontSize: parent.height * 0.6
        bold: true
    }
}
