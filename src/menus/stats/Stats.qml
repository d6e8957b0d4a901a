// The statistics screen. See stats.h.
import QtQuick
import Meldhaven.Ui

Page {
    // The wide panel lies in the middle, so the title needs a taller canvas.
    contentHeight: page.at.y < 0 ? 1080 : 1130

    Heading {
        anchors { bottom: page.top; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        text: "Statistics"
        fontSize: Theme.title
    }

    Panel {
        id: page
        name: "StatsCanvas"

        Avatar {
            id: user
            name: "UserAvatar"
            x: Theme.gap
            y: 14
            width: 64
        }

        Label {
            name: "PlayerName"
            anchors { left: user.right; right: link.left; margins: 14; verticalCenter: user.verticalCenter }
            fontSize: Theme.large
            // Room for all twelve letters of a name beside the link on a narrow screen.
            smallest: 0.5
            align: Text.AlignLeft
            bold: true
        }

        Button {
            id: link
            anchors { right: parent.right; margins: Theme.gap; verticalCenter: user.verticalCenter }
            width: 150
            height: 48
            kind: Button.Secondary
            icon: "globe"
            text: "My Page"
            fontSize: Theme.body
            handler: "link_click"
        }

        Row {
            id: tabs
            anchors { top: user.bottom; left: user.left; right: link.right }

            Tab { name: "OnlineToggle"; markName: "OnlineArrow"; width: tabs.width / 3; text: "Online"; handler: "tab_click"; argument: 0 }
            Tab { name: "OfflineToggle"; markName: "OfflineArrow"; width: tabs.width / 3; text: "Offline"; handler: "tab_click"; argument: 1 }
            Tab { name: "LeaderToggle"; markName: "LeaderArrow"; width: tabs.width / 3; text: "Leaders"; handler: "tab_click"; argument: 2 }
        }

        Item {
            anchors { top: tabs.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.gap }

            StatsOnlineTab { anchors.fill: parent }
            StatsOfflineTab { anchors.fill: parent; userAvatarId: user.avatarId }
            StatsLeadersTab { anchors.fill: parent }
        }
    }

    MenuButton { id: menuButton }
    TopMenu { atLeft: menuButton.anchor.x === 0 }

    PenaltyPopups { anchors.fill: parent; z: 10 }

    PlayerInfoPanel {
        showsTrend: true
        closeHandler: "close_player_info"

        Button {
            name: "FriendButton"
            width: parent.width
            icon: "person-add"
            text: "Add Friend"
            handler: "Add_Friend_Click"
        }

        Button {
            width: parent.width
            kind: Button.Secondary
            icon: "globe"
            text: "View Online"
            handler: "view_online"
        }
    }

    PlayerConfirm { name: "AddFriend" }
    MessagePopup { buttonHandler: "close_error" }
}
