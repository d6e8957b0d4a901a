// A caption with its value at the other end of the line.
import QtQuick

Item {
    property alias caption: caption.text
    property alias valueName: value.name
    property alias value: value.text

    width: parent.width
    height: 38

    Label {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        align: Text.AlignLeft
        color: Theme.muted
    }

    Label {
        id: value
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: parent.width * 0.55
        align: Text.AlignRight
        fontSize: Theme.large
        bold: true
    }
}
