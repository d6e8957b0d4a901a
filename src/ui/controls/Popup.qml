// A panel over a dimmed screen. Its children are stacked in a column; give them the column's width.
import QtQuick

Dimmer {
    id: popup

    default property alias content: column.data
    property alias title: heading.text
    property alias titleName: heading.name
    // Gives the panel a close button, which hands the handler the pop-up's name.
    property alias closeHandler: close.handler
    property alias boxName: box.name
    property alias boxWidth: box.width
    property alias boxHeight: box.height
    property alias spacing: column.spacing

    Panel {
        id: box
        name: "Panel"
        anchors.centerIn: parent
        width: 440
        height: column.height + 2 * column.x + 8
        scale: Math.max(0.1, Math.min(1, (popup.width - 12) / width, (popup.height - 12) / height))

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            width: box.width - 2 * x
            spacing: Theme.gap

            Column {
                width: parent.width
                visible: heading.text !== ""

                Heading {
                    id: heading
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - (close.visible ? 80 : 0)
                }

                Ornament { anchors.horizontalCenter: parent.horizontalCenter }
            }
        }

        IconButton {
            id: close
            anchors { top: parent.top; right: parent.right; margins: 8 }
            visible: handler !== ""
            framed: false
            icon: "close"
            label: "Close"
            argument: popup.name
        }
    }
}
