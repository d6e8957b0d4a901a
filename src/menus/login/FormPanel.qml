// One of the log-in screen's panels. Its children are stacked under the title; it starts hidden.
import QtQuick
import Meldhaven.Ui

Panel {
    id: panel

    default property alias content: column.data
    property alias title: heading.text
    property alias titleName: heading.name
    property alias icon: glyph.glyph
    property alias message: message.text
    property alias messageName: message.name
    property bool messageStandsOut: false
    // Gives the panel a close button.
    property alias closeHandler: close.handler

    visible: false
    width: 456
    height: column.height + 2 * column.y

    Column {
        id: column
        x: 28
        y: 32
        width: panel.width - 2 * x
        spacing: Theme.gap

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            visible: glyph.glyph !== ""
            width: 56
            tint: Theme.brass
        }

        Column {
            width: parent.width

            Heading {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - (close.visible ? 70 : 0)
            }

            Ornament { anchors.horizontalCenter: parent.horizontalCenter }
        }

        Label {
            id: message
            width: parent.width
            height: implicitHeight + 8
            fontSize: panel.messageStandsOut ? Theme.large : Theme.body
            color: panel.messageStandsOut ? Theme.cream : Theme.muted
            wrap: true
        }
    }

    IconButton {
        id: close
        anchors { top: parent.top; right: parent.right; margins: 8 }
        visible: handler !== ""
        framed: false
        icon: "close"
        label: "Close"
    }
}
