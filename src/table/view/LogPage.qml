// The frame of the log and of the meld detail: a titled panel with a close button.
import QtQuick
import Meldhaven.Ui

Panel {
    property alias title: heading.text
    property alias closeHandler: close.handler

    at: Qt.point(0, 0)

    MouseArea { anchors.fill: parent }

    Heading { id: heading; anchor: Qt.point(0.5, 1); at: Qt.point(0, -42); width: 300 }
    Ornament { anchor: Qt.point(0.5, 1); at: Qt.point(0, -74) }
    IconButton { id: close; anchor: Qt.point(1, 1); at: Qt.point(-38, -38); width: 60; framed: false; icon: "close"; label: "Close" }
}
