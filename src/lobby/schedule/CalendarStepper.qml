// The calendar's month or year between the two arrows that move it.
import QtQuick
import Meldhaven.Ui

Tile {
    id: stepper

    // "Month" or "Year".
    property string unit
    property alias valueName: value.name

    height: 48
    radius: height
    color: Theme.well
    edgeColor: Theme.line

    IconButton {
        id: previous
        name: "btn_prev" + stepper.unit
        width: stepper.height
        icon: "left"
        label: "Previous " + stepper.unit
        handler: "evtListener_Previous" + stepper.unit
    }

    Label {
        id: value
        anchors { left: previous.right; right: next.left; margins: 4; verticalCenter: parent.verticalCenter }
        bold: true
    }

    IconButton {
        id: next
        name: "btn_next" + stepper.unit
        anchors.right: parent.right
        width: stepper.height
        icon: "right"
        label: "Next " + stepper.unit
        handler: "evtListener_Next" + stepper.unit
    }
}
