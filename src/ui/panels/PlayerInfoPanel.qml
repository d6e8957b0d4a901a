// A player's picture and online record. Children become its buttons. See player_info.h.
import QtQuick

Popup {
    id: info

    property bool showsTrend: false

    name: "PlayerInfoPanel"
    boxName: "PlayerInfoBox"
    boxWidth: 400
    closeHandler: "Close_Player_Info"
    spacing: 12

    Avatar {
        name: "PlayerInfoAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 130
    }

    Heading {
        name: "PlayerInfoName"
        width: parent.width
    }

    Tile {
        name: "PlayerStats"
        width: parent.width
        height: lines.height + 20
        color: Theme.well

        Column {
            id: lines
            anchors.centerIn: parent
            width: parent.width - 40

            StatLine { caption: "Rating"; valueName: "PlayerInfoRating" }
            StatLine { caption: "Trend"; valueName: "PlayerInfoTrend"; visible: info.showsTrend }
            StatLine { caption: "Wins"; valueName: "PlayerInfoWins" }
            StatLine { caption: "Losses"; valueName: "PlayerInfoLosses" }
            StatLine { caption: "Abandoned"; valueName: "PlayerInfoPenalty" }
        }
    }
}
