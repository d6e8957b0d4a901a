// The offline table. See maingame.h.
import QtQuick
import Meldhaven.Ui
import Meldhaven.Table

TableScene {
    id: table

    // It leaves the score, the result and the log in view.
    component Offer: Panel {
        default property alias buttons: column.data
        property alias title: heading.text

        anchor: Qt.point(0.5, 0)
        pivot: Qt.point(0.5, 0)
        at: Qt.point(0, 136)
        width: 470
        height: column.height + 2 * Theme.gap
        visible: false

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: 12

            Heading { id: heading; width: parent.width }
        }
    }

    IconButton {
        name: "undoButton"
        // On a wide table a hand of 24 reaches into the left corner.
        anchor: Qt.point(table.width > 860 ? 1 : 0, 0)
        at: Qt.point(table.width > 860 ? -144 : 58, 58)
        width: 66
        visible: false
        icon: "undo"
        label: "Undo"
        handler: "undo_click"
    }

    Offer {
        name: "PlayAgain"
        title: "Another game?"

        Button { width: parent.width; icon: "refresh"; text: "Play Again"; handler: "play_again" }
        Button { width: parent.width; kind: Button.Secondary; icon: "home"; text: "Main Menu"; handler: "main_menu" }
    }

    Offer {
        name: "PlayOnline"
        title: "Ready for real people?"

        Button { width: parent.width; icon: "globe"; text: "Play Online"; handler: "play_online" }

        ButtonRow {
            id: offers

            Button { width: offers.share; kind: Button.Secondary; icon: "refresh"; text: "Play Again"; handler: "play_again" }
            Button { width: offers.share; kind: Button.Secondary; icon: "home"; text: "Main Menu"; handler: "main_menu" }
        }
    }

    DropMenu {
        name: "MenuCanvas"
        atLeft: table.menuAtLeft
        handler: "unclick"

        MenuEntry { icon: "play"; text: "Back to Game"; handler: "unclick" }
        MenuEntry { icon: "home"; text: "Main Menu"; handler: "main_menu" }
    }
}
