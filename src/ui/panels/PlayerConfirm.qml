// Asks before adding a player as a friend or, with `block`, before blocking one. See player_info.h.
import QtQuick

Popup {
    id: confirm

    property bool block: false
    // The picture and the name are called `<namePrefix>Avatar` and `<namePrefix>Name`.
    property string namePrefix: block ? "Block" : "Friend"

    title: block ? "Block Player" : "Add Friend"

    Avatar {
        name: confirm.namePrefix + "Avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
    }

    Label {
        name: confirm.namePrefix + "Name"
        width: parent.width
        fontSize: Theme.heading
        bold: true
    }

    Label {
        width: parent.width
        text: confirm.block ? "Block this player? You will not be seated together." : "Add this player to your friends list?"
        color: Theme.muted
        wrap: true
    }

    ConfirmButtons {
        confirmText: confirm.block ? "Block" : "Add"
        confirmHandler: confirm.block ? "Confirm_Block" : "Confirm_Friend"
        cancelHandler: confirm.block ? "Cancel_Block" : "Cancel_Friend"
        dangerous: confirm.block
    }
}
