// The user's notifications. See inbox.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    Board {
        name: "InboxCanvas"
        title: "Inbox"

        // The list's position is measured from this line.
        SceneObject {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 76 }

            SceneObject {
                name: "ScrollView"
                width: 436

                ScrollList {
                    id: notifications
                    name: "ScrollViewContainer"
                    anchors { fill: parent; bottomMargin: -16 }

                    InboxRow {}
                }

                EmptyNotice {
                    visible: notifications.count === 0
                    icon: "inbox"
                    messageName: "NoMessages"
                    hint: "Messages and invitations to games appear here."
                }
            }
        }
    }

    HomeButton {}

    NotificationPopup {
        prefix: "Message"

        Button {
            name: "LinkButton"
            width: parent.width
            icon: "link"
            text: "Open Link"
            handler: "link_click"
        }

        ButtonRow {
            id: actions

            Button {
                name: "FriendButton"
                width: actions.share
                kind: Button.Secondary
                icon: "person-add"
                text: "Add Friend"
                fontSize: Theme.body
                handler: "Add_Friend_Click"
            }

            Button {
                width: actions.share
                kind: Button.Danger
                icon: "trash"
                text: "Delete"
                fontSize: Theme.body
                handler: "delete_message"
            }
        }
    }

    NotificationPopup {
        prefix: "Invite"

        Tile {
            visible: date.text !== ""
            width: parent.width
            height: 60
            color: Theme.well

            Label {
                id: date
                name: "DateText"
                anchors.centerIn: parent
                width: parent.width - 20
                fontSize: 24
                color: Theme.brassLight
                bold: true
            }
        }

        SceneObject {
            name: "InviteAnswers"
            width: parent.width
            height: Theme.controlHeight

            ConfirmButtons {
                cancelText: "Decline"
                cancelHandler: "Decline_Invite"
                confirmText: "Accept"
                confirmHandler: "Accept_Invite"
            }
        }
    }

    PlayerConfirm {
        name: "AddFriend"
        namePrefix: "AddFriend"
    }

    MessagePopup {
        name: "ErrorPanel"
        buttonHandler: "dismiss_error"
    }
}
