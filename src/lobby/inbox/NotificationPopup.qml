// An opened notification: the sender and the text, named `<prefix>Avatar`, `<prefix>Name` and `<prefix>Text`.
// Children follow the text.
import QtQuick
import Meldhaven.Ui

Popup {
    id: popup

    property string prefix

    name: prefix + "Panel"
    closeHandler: "close_window"

    Column {
        width: parent.width
        spacing: 4

        Avatar {
            name: popup.prefix + "Avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
        }

        Heading {
            name: popup.prefix + "Name"
            width: parent.width
        }

        Ornament { anchors.horizontalCenter: parent.horizontalCenter }
    }

    ScrollPage {
        width: parent.width
        height: Math.min(contentHeight, 480)

        Label {
            name: popup.prefix + "Text"
            width: parent.width
            fontSize: 24
            wrap: true
        }
    }
}
