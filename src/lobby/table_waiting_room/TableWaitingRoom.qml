// The waiting room of a public table. See table_waiting_room.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    RoomExit { handler: "Select_Table" }
    MenuButton {}

    RoomPanel {
        id: panel
        title: "Waiting Room"

        Label {
            name: "HeaderText"
            width: panel.width - 2 * Theme.padding
            text: "Finding you a game"
            bold: true
        }

        Label {
            name: "WaitingText"
            text: "Joining the table..."
            color: Theme.muted
        }

        SceneObject {
            // From a line 55 units inside the panel's edge; the right side mirrors it.
            property real leftOffset

            name: "ScrollViewObject"
            x: 55 + leftOffset
            y: panel.height / 2 - 140
            width: panel.width - 2 * x
            height: leave.y - Theme.padding - y

            WaitingPlayerList {
                name: "ScrollViewContainer"
                width: parent.width / scale
                height: parent.height / scale
                transformOrigin: Item.TopLeft
            }
        }

        Button {
            id: leave
            anchors { bottom: parent.bottom; margins: Theme.padding; horizontalCenter: parent.horizontalCenter }
            kind: Button.Secondary
            text: "Leave Table"
            handler: "Select_Table"
        }
    }

    DropMenu {
        name: "TopMenu"
        handler: "hide_menu"

        MenuEntry { icon: "home"; text: "Main Menu"; handler: "Main_Menu" }
        MenuEntry { icon: "gear"; text: "Options"; handler: "Click_Settings" }
        MenuEntry { icon: "logout"; text: "Quit"; handler: "exit_game" }
        MenuEntry { icon: "close"; text: "Close"; handler: "hide_menu" }
    }

    PlayerInfoPanel {
        ButtonRow {
            id: actions

            Button { name: "FriendButton"; width: actions.share; icon: "person-add"; text: "Add"; handler: "Add_Friend_Click" }
            Button { name: "BlockButton"; width: actions.share; kind: Button.Danger; icon: "block"; text: "Block"; handler: "Block_Click" }
        }
    }

    PlayerConfirm { name: "AddFriend" }
    PlayerConfirm { name: "BlockUser"; block: true }
    ScheduledGameReminder {}
    MessagePopup { buttonText: "Back to Tables"; buttonHandler: "Select_Table" }
}
