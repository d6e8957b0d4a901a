// Befriend or block the player that a pop-up is about.
import QtQuick
import Meldhaven.Ui

ButtonRow {
    id: buttons

    property alias friendName: befriend.name
    property alias blockName: block.name

    spacing: 12

    Button {
        id: befriend
        width: buttons.share
        height: 54
        kind: Button.Secondary
        handler: "PI_Add_Friend_Click"
        icon: "person-add"
        text: "Add Friend"
        fontSize: Theme.body
    }

    Button {
        id: block
        width: buttons.share
        height: 54
        kind: Button.Secondary
        handler: "PI_Block_Click"
        icon: "block"
        text: "Block"
        fontSize: Theme.body
    }
}
