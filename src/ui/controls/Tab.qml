// One of a row of tabs. Its value says whether it is the open one; the controller sets it.
import QtQuick
import Meldhaven.Engine

TapArea {
    id: tab

    // The name of the mark under the open tab.
    property alias markName: mark.name
    readonly property bool current: value === true

    width: 150
    height: 56
    value: false
    Accessible.role: Accessible.PageTab
    Accessible.selected: current

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.line
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 8
        text: tab.text
        fontSize: tab.fontSize
        bold: true
        color: tab.current || tab.pressed ? Theme.brassLight : Theme.muted
    }

    Plate {
        id: mark
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: tab.current
        width: parent.width - 16
        height: 5
        color: Theme.brass
    }
}
