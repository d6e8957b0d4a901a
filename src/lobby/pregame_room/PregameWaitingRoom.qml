// The waiting room in front of every online game. See friends_waiting_room.h.
import QtQuick
import Meldhaven.Ui

Page {
    RoomExit { handler: "Main_Menu" }
    MenuButton {}

    RoomPanel {
        id: panel
        title: "Game Room"

        Label {
            name: "HeaderText"
            width: panel.width - 2 * Theme.padding
        }

        Label {
            name: "StartingText"
            at: Qt.point(0, code.at.y + 16)
            text: "Setting up your table..."
            fontSize: Theme.large
            color: Theme.muted
        }

        RoomCode { id: code }
        RoomSeats { anchors.fill: parent }

        Label {
            name: "FooterText"
            color: Theme.brassLight
            wrap: true
        }

        Button {
            name: "PlayButton"
            visible: false
            width: 260
            icon: "play"
            text: "Start Game"
            handler: "Click_Play"
        }

        IconButton {
            name: "GameLogButton"
            anchor: Qt.point(1, 0.5)
            at: Qt.point(-58, -212)
            width: 60
            icon: "chat"
            label: "Chat"
            handler: "show_log"
        }

        RoomChatBubble {}
    }

    DropMenu {
        name: "TopMenu"
        handler: "hide_menu"

        MenuEntry { icon: "home"; text: "Main Menu"; handler: "Main_Menu" }
        MenuEntry { icon: "person"; text: "Profile"; handler: "Profile_Click" }
        MenuEntry { icon: "gear"; text: "Options"; handler: "Click_Settings" }
        MenuEntry { icon: "logout"; text: "Quit"; handler: "exit_game" }
        MenuEntry { icon: "close"; text: "Close"; handler: "hide_menu" }
    }

    PlayerInfoPanel {
        // The content is centred in the box, so a swap button lifts the record by 35 units.
        component SwapButton: Button {
            width: parent.width
            height: 58
            icon: "swap"
        }

        boxHeight: 500

        SwapButton { name: "MakePartnerButton"; text: "Make Partner"; handler: "Set_Partner" }
        SwapButton { name: "MakeOpponentButton"; text: "Make Opponent"; handler: "Set_Opponent" }
    }

    RobotConfirm { name: "AddBotPanel" }
    RobotConfirm { name: "RemoveBotPanel"; removes: true }
    RoomChatLog {}
    MessagePopup { buttonText: "Main Menu"; buttonHandler: "Main_Menu" }
}
