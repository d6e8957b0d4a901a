// The profile screen. See profile.h and contacts.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    contentHeight: Math.max(1080, panel.height * panel.scale + 4 * Theme.gap)

    Panel {
        id: panel
        name: "MyAccountCanvas"

        ButtonRow {
            id: tabs
            x: 20
            y: 14
            width: parent.width - 2 * x
            spacing: 0

            Tab { name: "ProfileToggle"; markName: "ProfileArrow"; width: tabs.share; text: "Profile"; handler: "tab_click"; argument: 0 }
            Tab { name: "FriendsToggle"; markName: "FriendsArrow"; width: tabs.share; text: "Friends"; handler: "tab_click"; argument: 1 }
            Tab { name: "BlockedToggle"; markName: "BlockedArrow"; width: tabs.share; text: "Blocked"; handler: "tab_click"; argument: 2 }
        }

        AccountPage {
            name: "ProfileTab"
            anchors.fill: parent
        }

        SceneObject {
            id: searchBar
            name: "SearchBar"
            anchors { left: tabs.left; right: tabs.right; top: tabs.bottom; topMargin: Theme.gap }
            height: Theme.controlHeight

            TextField {
                name: "SearchText"
                width: parent.width - searchButton.width - 10
                placeholder: "Find a player by name"
                handler: "Search_Click"
            }

            Button {
                id: searchButton
                name: "SearchButton"
                anchors.right: parent.right
                width: 72
                icon: "search"
                label: "Search"
                handler: "Search_Click"
            }
        }

        RosterView {
            id: friends
            name: "FriendsTab"
            anchors { left: tabs.left; right: tabs.right; top: searchBar.bottom; bottom: parent.bottom }
            anchors { topMargin: Theme.gap; bottomMargin: 20 }
            listName: "FriendScrollViewContainer"
            noticeName: "NoFriends"
            notice: "Your friends will appear here"
            icon: "people"

            PlayerRow {
                id: friendRow
                templateName: "FriendRow"
                nameName: "FriendName"
                showsPresence: true
                pictureHandler: "view_user"

                IconButton {
                    icon: "person-remove"
                    label: "Remove friend"
                    handler: "remove_friend_click"
                    argument: friendRow.playerId
                }
            }
        }

        RosterView {
            name: "BlockedTab"
            anchors.fill: friends
            listName: "BlockedScrollViewContainer"
            noticeName: "NoBlocked"
            notice: "Players you block will appear here"
            icon: "block"

            PlayerRow {
                id: blockRow
                templateName: "BlockRow"
                nameName: "BlockedName"
                pictureHandler: "view_user"

                Button {
                    width: 116
                    height: 50
                    kind: Button.Secondary
                    fontSize: Theme.body
                    text: "Unblock"
                    handler: "remove_block_click"
                    argument: blockRow.playerId
                }
            }
        }
    }

    MenuButton { icon: "close"; label: "Leave the profile"; handler: "Click_Exit" }

    SearchWindow {}
    PlayerConfirm { name: "AddFriend"; namePrefix: "AddFriend" }
    PlayerConfirm { name: "AddBlock"; namePrefix: "AddBlock"; block: true }

    PlayerInfoPanel {
        closeHandler: "close_player_info"

        Button { width: parent.width; kind: Button.Secondary; icon: "globe"; text: "View Online"; handler: "View_Online" }
    }

    ConfirmPopup {
        name: "ConfirmRemove"
        title: "Remove Friend"
        messageName: "ConfirmRemoveText"
        confirmText: "Remove"
        confirmHandler: "confirm_remove_friend"
        cancelHandler: "cancel_remove_friend"
        dangerous: true
    }

    ConfirmPopup {
        name: "ConfirmUnblock"
        title: "Unblock Player"
        messageName: "ConfirmUnblockText"
        confirmText: "Unblock"
        confirmHandler: "confirm_remove_block"
        cancelHandler: "cancel_unblock"
    }

    ConfirmPopup {
        name: "DeletePanel"
        title: "Delete Account"
        message: "Your rating, your record and your friends list will be gone for good. Delete your account?"
        confirmText: "Delete"
        confirmHandler: "confirm_delete"
        cancelHandler: "dismiss_delete"
        dangerous: true
    }

    MessagePopup { name: "ErrorPanel"; buttonHandler: "dismiss_error" }
}
