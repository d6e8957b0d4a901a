// The list of everything that has happened in the game. See game_log.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Dimmer {
    property alias footer: footer.data

    name: "GameLogPanel"
    handler: "close_log"

    LogPage {
        name: "LogPanel"
        title: "Game Log"
        closeHandler: "close_log"

        ScrollList {
            id: list
            name: "ScrollViewObj"
            spacing: 4

            SceneObject {
                id: line

                required property var row
                readonly property bool divider: row.kind === "GameLogLine"
                readonly property bool hasCards: !divider && row.cards.length > 0

                name: row.kind
                width: list.width
                height: row.height

                Ornament { anchors.centerIn: parent; visible: line.divider }

                Tile {
                    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                    visible: !line.divider
                    color: line.row.kind === "GameLogChatRow" ? Theme.slate : Theme.raised

                    Avatar { name: "Player"; x: 6; y: 5; width: 45; picture: line.row.avatar ?? "" }

                    Label {
                        name: "LogText"
                        x: 60
                        width: parent.width - x - (info.visible ? 52 : 8)
                        height: line.hasCards ? 26 : parent.height
                        text: line.row.text ?? ""
                        fontSize: line.hasCards ? 19 : 21
                        align: Text.AlignLeft
                    }

                    CardSpread {
                        anchor: Qt.point(0, 1)
                        at: Qt.point(line.row.height > 75 ? 86 : 78, line.row.height > 75 ? -44 : -49)
                        cardWidth: line.row.height > 75 ? 29 : 31
                        cards: line.row.cards ?? []
                    }

                    IconButton {
                        id: info
                        name: "InfoButton"
                        anchors { top: parent.top; right: parent.right }
                        visible: line.row.meld === true
                        width: 46
                        framed: false
                        icon: "info"
                        label: "Meld detail"
                        handler: "show_logged_meld"
                        argument: line.row.entry
                    }
                }
            }
        }

        Item {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            height: 56
        }
    }
}
