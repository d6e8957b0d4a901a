// Tells the player something, with one button that leads on. The controller writes "ErrorText".
import QtQuick

Popup {
    id: popup

    property alias message: message.text
    property alias messageName: message.name
    property alias icon: glyph.glyph
    property alias buttonText: button.text
    property alias buttonHandler: button.handler

    name: "ErrorPopup"
    z: 20

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        width: 52
        glyph: "warning"
        tint: Theme.brass
    }

    Label {
        id: message
        name: "ErrorText"
        width: parent.width
        fontSize: Theme.large
        wrap: true
        height: implicitHeight + Theme.gap
    }

    Button {
        id: button
        anchors.horizontalCenter: parent.horizontalCenter
        text: "OK"
        argument: popup.name
    }
}
