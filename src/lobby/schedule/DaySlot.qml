// One place of the calendar's grid. Its text is the day's number, or empty outside the month.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

TapArea {
    id: slot

    property int number
    property color mark
    property bool selected: false
    property bool today: false
    property bool hasEvent: false

    name: "Slot_" + number
    handler: "evtListener_DaySelected"
    argument: number

    Plate {
        anchors.centerIn: parent
        visible: slot.selected || slot.today || slot.pressed
        width: 48
        height: width
        radius: width
        color: slot.selected ? slot.mark : slot.pressed ? Theme.raised : "transparent"
        edgeColor: slot.today ? slot.mark : "transparent"
        edgeWidth: 2.5
    }

    Plate {
        anchors { bottom: parent.bottom; bottomMargin: 7; horizontalCenter: parent.horizontalCenter }
        visible: slot.hasEvent
        width: 7
        height: width
        radius: width
        color: "#D98F6B"
    }

    Label {
        anchors.centerIn: parent
        width: parent.width
        text: slot.text
        fontSize: 24
        bold: slot.selected
        color: !slot.enabled ? "#515151" : slot.selected ? "#5C6750" : "white"
    }
}
