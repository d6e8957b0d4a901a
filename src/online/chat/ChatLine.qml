// The field for a typed chat text, with its send button.
import QtQuick
import Meldhaven.Ui

Item {
    anchors.fill: parent

    TextField {
        name: "ChatInput"
        anchors { left: parent.left; right: send.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        height: 52
        fontSize: Theme.body
        placeholder: "Say something..."
        handler: "Chat_Click"
        // The wire format has no way to carry this character.
        validator: RegularExpressionValidator { regularExpression: /[^<]*/ }
    }

    IconButton {
        id: send
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        handler: "Chat_Click"
        icon: "send"
        label: "Send"
    }
}
