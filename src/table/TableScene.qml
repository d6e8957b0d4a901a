// What both tables show. A table's own scene is one of these, with its menu and pop-ups as children.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    id: table

    // Called with the seat's number when another player's picture is tapped.
    property string seatHandler
    // Goes at the bottom of the log panel.
    property alias logFooter: log.footer
    readonly property bool menuAtLeft: menuButton.anchor.x === 0

    background: "table/0"

    ScoreBoard {}

    SeatPanel { name: "Opponent1Panel"; seat: 2; anchor: Qt.point(0, 0.5); areaName: "Opponent1CardsArea"; handler: table.seatHandler }
    SeatPanel { name: "Opponent2Panel"; seat: 4; anchor: Qt.point(1, 0.5); areaName: "Opponent2CardsArea"; handler: table.seatHandler }
    SeatPanel { name: "PartnerPanel"; seat: 3; anchor: Qt.point(0.5, 1); areaName: "PartnerCardsArea"; handler: table.seatHandler }

    SeatPanel {
        name: "PlayerPanel"
        seat: 1
        // A little below the edge, so that a raised card stays clear of the directions.
        anchor: Qt.point(0.5, -0.009)
        areaName: "PlayerHandArea"

        SceneObject { name: "PlayerPassArea"; at: Qt.point(0, 400) }
        ChatBubble { name: "ChatBubble"; at: Qt.point(0, 80); z: 2; visible: false }
    }

    SceneObject {
        name: "CardsLayer"
        at: Qt.point(0, 0)

        SceneObject { name: "DeckArea"; at: Qt.point(0, 0) }
    }

    SceneObject { name: "TrickArea"; at: Qt.point(0, 100) }

    Label { name: "userDirections"; pivot: Qt.point(0.5, 0.42); width: table.width - 24; bold: true }
    Label { name: "SubDirections"; width: table.width - 24; fontSize: Theme.large; color: Theme.brassLight }

    Button { name: "PassCardsButton"; width: 250; visible: false; text: "Pass Cards"; icon: "swap"; handler: "pass_cards_click" }

    IconButton { name: "GameLogButton"; anchor: Qt.point(1, 0); at: Qt.point(-58, 58); width: 72; icon: "log"; label: "Game log"; handler: "show_log" }

    // On a narrow table it covers the opponents wholly, not by halves.
    BidWidget { width: table.width < 700 ? table.width - 6 : 450 }
    TrumpWidget {}
    MeldWidget {}

    IconButton { id: menuButton; name: "MenuButton"; pivot: Qt.point(0.5, 0.64); framed: false; icon: "menu"; label: "Menu"; handler: "menu_click" }

    GameLogPanel { id: log }
    MeldDetailPanel {}
}
