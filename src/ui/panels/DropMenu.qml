// A column of MenuEntry items under the menu button. Its handler runs on a tap beside it.
import QtQuick

Dimmer {
    id: menu

    default property alias entries: column.data
    property bool atLeft: false

    Panel {
        x: menu.atLeft ? 20 : menu.width - width - 20
        y: 86
        width: 310
        height: column.height + 24

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 24
        }
    }
}
