// The rules that a public table plays by.
import QtQuick
import Meldhaven.Ui

Popup {
    component Rule: Item {
        property alias caption: caption.text
        property alias valueName: value.name

        width: parent.width
        height: 44

        Label {
            id: caption
            anchors { left: parent.left; right: chip.left; verticalCenter: parent.verticalCenter }
            align: Text.AlignLeft
        }

        Tile {
            id: chip
            anchors.right: parent.right
            width: 124
            height: parent.height
            // Pure blue cannot be read on a dark ground.
            color: Qt.colorEqual(value.color, "blue") ? Theme.cream : Theme.night

            Label {
                id: value
                anchors.centerIn: parent
                width: parent.width
                bold: true
            }
        }
    }

    name: "InfoPopup"
    title: "Table Rules"
    closeHandler: "Close_Info"
    spacing: 10

    Rule { caption: "Points to win"; valueName: "PointsToWin" }
    Rule { caption: "Minimum bid"; valueName: "MinBid" }
    Rule { caption: "Bid increment"; valueName: "BidIncrement" }
    Rule { caption: "Minimum trick points"; valueName: "MinTrick" }
    Rule { caption: "Must throw higher"; valueName: "MustThrowHigher" }
    Rule { caption: "Trump marriage"; valueName: "TrumpMarriage" }
    Rule { caption: "Must bid to win"; valueName: "MustBid" }
    Rule { caption: "Winner"; valueName: "WhichWinner" }
}
