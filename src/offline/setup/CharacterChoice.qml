// The page of the partner and the opponents screens. Children go onto its panel. See character_choice.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    default property alias buttons: panel.data
    property alias panelName: panel.name
    property alias title: header.text
    property alias hint: hint.text

    children: [
        Panel {
            id: panel
            at: Qt.point(0, 0)

            Heading {
                id: header
                name: "HeaderText"
                x: Theme.gap
                y: panel.width > 500 ? 28 : 18
                width: panel.width - 2 * x
            }

            Label {
                id: hint
                anchors { top: header.bottom; left: header.left; right: header.right }
                fontSize: panel.width > 500 ? Theme.body : Theme.caption
                color: Theme.muted
            }

            RowList {
                id: characters
                name: "Characters"
                anchors.fill: parent

                Repeater {
                    model: characters.model
                    CharacterTile {}
                }
            }
        },
        UserBadge { handler: "Click_Profile" },
        MenuButton {},
        TopMenu {}
    ]
}
