// The user's turn in the auction. See bid_panel.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Panel {
    component Bidder: SceneObject {
        property alias avatarName: avatar.name
        property alias textName: mark.name

        Avatar { id: avatar; at: Qt.point(-30, 0); width: 62; ring: "ring/blue" }
        Label { id: mark; at: Qt.point(35, 0); width: 62; fontSize: 24; bold: true; color: Theme.brassLight }
    }

    name: "BidWidget"
    height: 280
    // Hangs low, to stay clear of the partner's picture.
    pivot: Qt.point(0.5, 0.6)
    visible: false

    MouseArea { anchors.fill: parent }

    Bidder { at: Qt.point(-142, 94); avatarName: "BidOpponent1Avatar"; textName: "BidOpponent1Text" }
    Bidder { at: Qt.point(4, 94); avatarName: "BidPartnerAvatar"; textName: "BidPartnerText" }
    Bidder { at: Qt.point(150, 94); avatarName: "BidOpponent2Avatar"; textName: "BidOpponent2Text" }

    Tile {
        at: Qt.point(0, 8)
        width: 300
        height: 84
        radius: height
        color: Theme.well
        edgeColor: Theme.line

        IconButton { at: Qt.point(-108, 0); width: 72; icon: "minus"; label: "Lower bid"; handler: "Minus_Button" }
        Label { name: "Bid_Text"; at: Qt.point(0, 0); width: 130; fontSize: 54; bold: true }
        IconButton { at: Qt.point(108, 0); width: 72; icon: "plus"; label: "Raise bid"; handler: "Plus_Button" }
    }

    Button { at: Qt.point(-104, -86); width: 192; height: 68; kind: Button.Secondary; text: "Pass"; handler: "Player_Pass" }
    Button { at: Qt.point(104, -86); width: 192; height: 68; text: "Bid"; handler: "Bid_Button" }
}
