// Today's best hand and the two top lists. See leaders.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    name: "LeaderPanel"

    Column {
        anchors.centerIn: parent
        visible: !best.visible && !rated.visible && !trending.visible
        width: parent.width - 2 * Theme.padding
        spacing: Theme.gap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            glyph: "trophy"
            tint: Theme.line
        }

        Label {
            name: "LeadersNotice"
            width: parent.width
            text: "Loading the leaders..."
            color: Theme.muted
            wrap: true
        }
    }

    ScrollPage {
        name: "LeaderLists"
        anchors.fill: parent

        TapArea {
            id: best

            property var holder: ({ id: 0, name: "", avatar: 0, online: false })

            name: "TBH"
            visible: false
            width: parent.width
            height: 400
            label: "Today's best hand"
            handler: "view_user"
            argument: holder.id

            Tile {
                anchors.fill: parent
                color: Theme.well
            }

            Heading {
                id: title
                y: 12
                width: parent.width
                text: "Today's Best Hand"
            }

            PlayerRow {
                id: player
                anchors { top: title.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 20
                row: best.holder
                templateName: "TBH_Player"
                nameName: "TBH_Name"
                pictureName: "TBH_Avatar"
                showsPresence: true

                Label { name: "TBHPointsText"; fontSize: Theme.large; color: Theme.brassLight; bold: true }
            }

            BestHandCards {
                name: "TBHCardPanel"
                anchors { top: player.bottom; topMargin: Theme.gap }
            }
        }

        LeaderList {
            id: rated
            name: "Top_Rated"
            title: "Top Rated"
            prefix: "TR"
            figure: "Rating"
            webHandler: "Click_Top_Rated"
        }

        LeaderList {
            id: trending
            name: "Top_Trend"
            title: "Top Trending"
            prefix: "TT"
            figure: "Trend"
            webHandler: "Click_Top_Trending"
        }
    }
}
