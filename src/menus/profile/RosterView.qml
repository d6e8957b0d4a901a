// A list of players, or a notice in its place. Its child is the row template. See roster.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    default property alias rowTemplate: list.rowTemplate
    property alias listName: list.name
    readonly property alias count: list.count
    property alias noticeName: notice.name
    property alias notice: notice.text
    property alias icon: glyph.glyph

    ScrollList {
        id: list
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gap

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            visible: notice.visible
            width: 96
            tint: Theme.line
        }

        Label {
            id: notice
            width: parent.width
            fontSize: Theme.large
            color: Theme.muted
            wrap: true
        }
    }
}
