// The open list of a DropDown. It lies over the whole canvas, so a tap beside it closes it.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine

TapArea {
    id: list

    required property Widget owner
    required property var options
    // Where the owner lies; worked out again whenever the list opens.
    readonly property rect place: visible && width > 0 && height > 0 ? owner.mapToItem(list, 0, 0, owner.width, owner.height) : Qt.rect(0, 0, 0, 0)
    // The options are made when they are first wanted, which keeps the scene quick to open.
    property bool opened: false

    function choose(index: int) {
        owner.set_value(index);
        visible = false;
    }

    anchors.fill: parent
    z: 100
    visible: false
    label: "Close list"
    onTapped: visible = false
    // The screen is about to be laid out anew, which would leave the list far from its owner.
    onWidthChanged: visible = false
    onVisibleChanged: opened = opened || visible

    Panel {
        x: Math.min(list.place.x, list.width - width - 8)
        y: Math.max(8, Math.min(list.place.y + list.place.height + 4, list.height - height - 8))
        width: Math.max(list.place.width, 110)
        height: Math.min(rows.contentHeight + 16, list.height * 0.62)
        radius: 14

        ScrollPage {
            id: rows
            anchors { fill: parent; margins: 8 }
            spacing: 0

            Repeater {
                model: list.opened ? list.options : []

                Button {
                    required property int index
                    required property string modelData

                    name: "Option_" + index
                    width: rows.width
                    height: 50
                    radius: 10
                    kind: index === list.owner.value ? Button.Primary : Button.Quiet
                    text: modelData
                    fontSize: list.owner.fontSize
                    onTapped: list.choose(index)
                }
            }
        }
    }
}
