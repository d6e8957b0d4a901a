// The framed board in the middle of the inbox and the scheduling screens. The content starts below
// `headerHeight`. See board_screen.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: board

    property alias title: heading.text
    readonly property real headerHeight: 104

    Panel {
        anchors { fill: parent; bottomMargin: -10 }
    }

    Column {
        y: (board.headerHeight - height) / 2 + 4
        width: board.width

        Heading {
            id: heading
            width: parent.width
            // The same size on screen as the other lobby titles, however the board is scaled.
            fontSize: (Theme.title - 2) / board.scale
        }

        Ornament { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
