// Stands in for a list without rows: a picture, what the controller has to say, and what the list is for.
import QtQuick
import Meldhaven.Ui

Column {
    property alias icon: glyph.glyph
    property alias messageName: message.name
    property alias hint: hint.text

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.padding
    spacing: Theme.gap

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        tint: Theme.line
    }

    Label {
        id: message
        visible: false
        width: parent.width
        fontSize: Theme.large
        wrap: true
    }

    Label {
        id: hint
        width: parent.width
        color: Theme.muted
        wrap: true
    }
}
