// The two answers to a question.
import QtQuick

ButtonRow {
    id: answers

    property alias confirmText: confirm.text
    property alias confirmHandler: confirm.handler
    property alias cancelText: cancel.text
    property alias cancelHandler: cancel.handler
    property alias cancelArgument: cancel.argument
    property bool dangerous: false

    Button {
        id: cancel
        width: answers.share
        kind: Button.Secondary
        text: "Cancel"
    }

    Button {
        id: confirm
        width: answers.share
        kind: answers.dangerous ? Button.Danger : Button.Primary
        text: "Yes"
    }
}
