// A group of the scheduling form's controls under a caption. Give the children the column's width.
import QtQuick
import Meldhaven.Ui

Column {
    property alias icon: glyph.glyph
    property alias caption: caption.text

    width: parent.width
    spacing: 10

    Row {
        spacing: 8

        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            tint: Theme.brass
        }

        Label {
            id: caption
            color: Theme.brassLight
            bold: true
        }
    }
}
