// An icon over a caption, which runs the main menu's action named by its argument.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: shortcut

    property alias icon: face.icon
    property alias framed: face.framed

    width: 80
    height: 64
    handler: "OnButton"

    IconButton {
        id: face
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 22 }
        width: framed ? 42 : 54
        tappable: false
        opacity: shortcut.pressed ? 0.6 : 1
        Accessible.ignored: true
    }

    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        text: shortcut.text
        fontSize: face.framed ? 12 : 14
        bold: true
    }
}
