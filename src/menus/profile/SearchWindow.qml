// The players that a search has found.
import QtQuick
import Meldhaven.Ui

Popup {
    name: "SearchWindow"
    title: "Search Results"
    boxWidth: 470
    closeHandler: "close_search"

    RosterView {
        readonly property real rowPitch: 92

        width: parent.width
        // Half a row at the end shows that the list scrolls.
        height: count === 0 ? 200 : Math.min(count, 6.5) * rowPitch - 8
        listName: "SearchContainer"
        noticeName: "NoResults"
        notice: "No players found..."
        icon: "search"

        PlayerRow {
            id: found
            templateName: "SearchRow"
            nameSize: row.nameSize
            detail: "Rating " + row.rating

            IconButton {
                name: "AddButton"
                // Nobody befriends or blocks themselves.
                visible: !found.row.isUser
                enabled: found.row.canAdd
                icon: "person-add"
                label: "Add as a friend"
                handler: "Add_Friend_Click"
                argument: found.playerId
            }

            IconButton {
                name: "BlockButton"
                visible: !found.row.isUser
                enabled: found.row.canBlock
                icon: "block"
                tint: Theme.warning
                label: "Block"
                handler: "Add_Block_Click"
                argument: found.playerId
            }
        }
    }
}
