// The framed board in the middle of the inbox and the scheduling screens. Its title takes the room that the
// content leaves at the top. See board_screen.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: board

    property alias title: heading.text
    property real headerHeight: 90

    Panel {
        anchors { fill: parent; bottomMargin: -10 }
    }

    Column {
        y: (board.headerHeight - height) / 2
        width: board.width

        Heading {
            id: heading
            width: parent.width
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: board.headerHeight >= heading.height + 26
        }
    }
}
