// One scheduled game in full. See game_details.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Popup {
    id: details

    property bool iamhost: false

    name: "GameDetailsPanel"
    closeHandler: "close_window"
    spacing: 12

    Avatar {
        name: "HostAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
    }

    Heading {
        name: "GameName"
        width: parent.width
    }

    Label {
        name: "GameDate"
        width: parent.width
        fontSize: 24
        bold: true
    }

    Ornament { anchors.horizontalCenter: parent.horizontalCenter }

    Repeater {
        model: 3

        InviteeRow {
            required property int index

            slot: index + 1
            width: parent.width
            replaceable: declined && details.iamhost
        }
    }

    ButtonRow {
        id: actions
        topPadding: 8

        Button {
            name: "JoinButton"
            width: actions.width
            icon: "play"
            text: "Join Game"
            handler: "Join_Game"
        }

        Button {
            name: "CancelButton"
            width: actions.width
            kind: Button.Danger
            text: "Cancel Game"
            handler: "confirm_cancel"
        }

        Button {
            name: "DeclineButton"
            width: actions.width
            kind: Button.Danger
            text: "Decline"
            handler: "confirm_decline"
        }
    }
}
