// The friends to choose an invitee from. See friend_picker.h.
import QtQuick
import Meldhaven.Ui

Popup {
    name: "FriendPanel"
    z: 12
    title: "Choose a Friend"
    closeHandler: "close_window"

    Item {
        width: parent.width
        // Half a row shows when there are more, so that the list looks as if it scrolls.
        height: friends.count === 0 ? 280 : Math.min(friends.count, 6.5) * 92 - 8

        ScrollList {
            id: friends
            name: "FriendScrollViewContainer"
            anchors.fill: parent

            PlayerRow {
                templateName: "FriendRow"
                nameName: "FriendName"
                pictureHandler: "select_friend"
                showsPresence: true
            }
        }

        EmptyNotice {
            visible: friends.count === 0
            icon: "people"
            messageName: "NoFriends"
            hint: "The friends you add in your profile appear here."
        }
    }
}
