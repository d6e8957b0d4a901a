// A choice from a list of texts. Its value is the index of the chosen one.
import QtQuick
import Meldhaven.Engine

Widget {
    id: dropDown

    property var options: []
    property string label

    function open() {
        choices.parent = canvas();
        choices.visible = true;
    }

    width: 220
    height: 52
    value: 0
    text: options[value] ?? ""
    onVisibleChanged: choices.visible = false

    TapArea {
        anchors.fill: parent
        label: dropDown.label + " " + dropDown.text
        Accessible.role: Accessible.ComboBox
        onTapped: dropDown.open()

        Plate {
            anchors.fill: parent
            color: Theme.well
            edgeColor: choices.visible ? Theme.brass : Theme.line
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

    DropDownList {
        id: choices
        name: dropDown.name + "List"
        owner: dropDown
        options: dropDown.options
    }
}
