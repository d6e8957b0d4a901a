// A value between two arrows. The controller writes its text.
import QtQuick
import Meldhaven.Engine

Widget {
    id: stepper

    property alias previousHandler: previous.handler
    property alias nextHandler: next.handler
    property string label

    width: 220
    height: 52

    Plate {
        anchors.fill: parent
        radius: height
        color: Theme.well
        edgeColor: Theme.line
    }

    IconButton {
        id: previous
        name: handler === stepper.nextHandler ? "Previous" : ""
        width: stepper.height
        icon: "left"
        label: "Previous " + stepper.label
    }

    Label {
        anchors { left: previous.right; right: next.left; margins: 4; verticalCenter: parent.verticalCenter }
        text: stepper.text
        fontSize: stepper.fontSize
        bold: true
    }

    IconButton {
        id: next
        anchors.right: parent.right
        width: stepper.height
        icon: "right"
        label: "Next " + stepper.label
    }
}
