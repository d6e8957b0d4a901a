// The list of public tables. See select_table.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Page {
    RoomExit { handler: "Main_Menu" }
    MenuButton {}

    RoomPanel {
        title: "Select a Table"

        ScrollList {
            id: tables

            property size rowBackground: Qt.size(450, 150)
            property point infoButtonAt

            name: "ScrollViewContainer"
            anchors { fill: parent; margins: 20; topMargin: 116; bottomMargin: 104 }

            PublicTableRow {
                width: tables.width
                backgroundSize: tables.rowBackground
                infoButtonAt: tables.infoButtonAt
            }
        }

        EmptyNotice {
            visible: tables.count === 0
            icon: "cards"
            messageName: "NoTables"
            hint: "Public tables that are open appear here."
        }

        Button {
            anchors { bottom: parent.bottom; margins: Theme.padding; horizontalCenter: parent.horizontalCenter }
            width: 320
            icon: "people"
            text: "Play with Friends"
            handler: "Invite_Friends"
        }
    }

    TopMenu {}
    PublicTableRules {}

    Popup {
        name: "InvitePopup"
        title: "Play with Friends"
        closeHandler: "close_invite"

        Label {
            width: parent.width
            text: "Open a private table and share its code, or invite friends for a set time."
            color: Theme.muted
            wrap: true
        }

        Button { width: parent.width; icon: "play"; text: "Play Now"; handler: "Play_Now" }
        Button { width: parent.width; kind: Button.Secondary; icon: "calendar-add"; text: "Schedule a Game"; handler: "Schedule_Game" }
    }

    MessagePopup { name: "MinRatingPopup"; messageName: "MinRatingText"; icon: "star"; buttonHandler: "close_rating_popup" }
    MessagePopup { name: "MinTrendPopup"; messageName: "MinTrendText"; icon: "trend-up"; buttonHandler: "close_rating_popup" }

    MessagePopup {
        name: "PenaltyPopup"
        messageName: "PenaltyText"
        message: "Sorry, you have abandoned too many games lately to join this table..."
        icon: "flag"
        buttonHandler: "close_penalty_popup"
    }

    MessagePopup { buttonText: "Main Menu"; buttonHandler: "Main_Menu" }
}
