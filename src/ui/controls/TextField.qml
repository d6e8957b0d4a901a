// One line of typed text. Enter calls the handler, or moves on to the next field when there is none.
import QtQuick
import Meldhaven.Engine

Widget {
    id: field

    property string placeholder
    property string icon
    // Runs after each change that the player makes to the text.
    property alias editHandler: edit.handler
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias align: input.horizontalAlignment

    width: 360
    height: Theme.controlHeight
    fontSize: Theme.large
    opacity: enabled ? 1 : 0.5
    // A hidden field would otherwise keep the keyboard and go on taking what is typed.
    onVisibleChanged: input.focus = input.focus && visible
    onTextChanged: {
        if (input.text !== text)
            input.text = text;
    }

    Widget {
        id: edit
        visible: false
    }

    Plate {
        anchors.fill: parent
        color: Theme.well
        edgeColor: input.activeFocus ? Theme.brass : Theme.line
        edgeWidth: 2
    }

    Icon {
        id: glyph
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: field.icon !== ""
        width: field.fontSize
        glyph: field.icon
        tint: Theme.muted
    }

    Label {
        anchors { left: input.left; right: input.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: input.leftPadding
        anchors.rightMargin: input.rightPadding
        visible: field.text === ""
        text: field.placeholder
        fontSize: field.fontSize * 0.9
        color: Theme.muted
        opacity: 0.75
        align: input.horizontalAlignment
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: field.icon ? glyph.x + glyph.width + 10 : Theme.gap; rightMargin: Theme.gap }
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        color: Theme.cream
        selectionColor: Theme.brass
        selectedTextColor: Theme.ink
        font.family: Theme.textFont
        font.pixelSize: Math.round(field.fontSize)
        font.hintingPreference: Font.PreferNoHinting
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        Accessible.role: Accessible.EditableText
        Accessible.name: field.placeholder
        Accessible.passwordEdit: field.secret
        onTextEdited: {
            field.text = text;
            edit.trigger();
        }
        onAccepted: field.handler ? field.trigger() : nextItemInFocusChain().forceActiveFocus()
    }
}
