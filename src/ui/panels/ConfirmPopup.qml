// Asks a question with two answers.
import QtQuick

Popup {
    id: popup

    property alias message: message.text
    property alias messageName: message.name
    property alias confirmText: answers.confirmText
    property alias confirmHandler: answers.confirmHandler
    property alias cancelText: answers.cancelText
    property alias cancelHandler: answers.cancelHandler
    property alias dangerous: answers.dangerous

    Label {
        id: message
        width: parent.width
        height: implicitHeight + Theme.gap
        fontSize: Theme.large
        wrap: true
    }

    ConfirmButtons {
        id: answers
        cancelArgument: popup.name
    }
}
