// After a public game: who won, and the three other players to befriend or block.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Popup {
    name: "GameSummary"
    title: "Game Over"
    boxWidth: 470
    spacing: 12

    Label {
        name: "GSWinnerText"
        width: parent.width
        visible: text !== ""
        fontSize: Theme.heading
        bold: true
    }

    Repeater {
        model: [{ seat: 3, role: "Partner" }, { seat: 2, role: "Opponent" }, { seat: 4, role: "Opponent" }]

        Tile {
            id: slot

            required property int index
            required property var modelData

            width: 470 - 2 * Theme.padding
            height: 92

            Avatar {
                id: picture
                name: "GSAvatar" + (slot.index + 1)
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                ring: slot.index === 0 ? "ring/gold" : "ring/blue"
            }

            Column {
                anchors { left: picture.right; right: buttons.left; margins: 12; verticalCenter: parent.verticalCenter }

                Label {
                    name: "GSName" + (slot.index + 1)
                    width: parent.width
                    align: Text.AlignLeft
                    fontSize: Theme.large
                    bold: true
                }

                Label {
                    width: parent.width
                    text: slot.modelData.role
                    align: Text.AlignLeft
                    fontSize: Theme.caption
                    color: Theme.muted
                }
            }

            Row {
                id: buttons
                anchors { right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                spacing: 10

                IconButton {
                    name: "AddFriend" + (slot.index + 1)
                    handler: "Add_Friend_Click"
                    argument: slot.modelData.seat
                    icon: "person-add"
                    label: "Add friend"
                    color: Theme.panel
                }

                IconButton {
                    name: "Block" + (slot.index + 1)
                    handler: "Block_Click"
                    argument: slot.modelData.seat
                    icon: "block"
                    label: "Block"
                    color: Theme.panel
                    tint: Theme.warning
                }
            }
        }
    }

    PlayAgainButtons {}
}
