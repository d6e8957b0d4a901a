// A choice from a list of texts. Its value is the index of the chosen one.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine

Widget {
    id: dropDown

    property var options: []
    property string label

    function open() {
        choices.parent = canvas();
        choices.active = true;
    }

    width: 220
    height: 52
    value: 0
    text: options[value] ?? ""
    onVisibleChanged: choices.active = false

    TapArea {
        anchors.fill: parent
        label: dropDown.label + " " + dropDown.text
        Accessible.role: Accessible.ComboBox
        onTapped: dropDown.open()

        Plate {
            anchors.fill: parent
            color: Theme.well
            edgeColor: choices.active ? Theme.brass : Theme.line
            edgeWidth: 2
        }

        Label {
            anchors { left: parent.left; right: arrow.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: dropDown.text
            fontSize: dropDown.fontSize
            bold: true
        }

        Icon {
            id: arrow
            anchors { right: parent.right; margins: 8; verticalCenter: parent.verticalCenter }
            width: 22
            glyph: "down"
            tint: Theme.brassLight
        }
    }

    Loader {
        id: choices
        z: 100
        anchors.fill: parent
        active: false

        sourceComponent: DropDownList {
            name: dropDown.name + "List"
            owner: dropDown
            options: dropDown.options
            onClosed: choices.active = false
        }
    }
}
