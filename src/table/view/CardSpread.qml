// Small card faces around this object's position. See card_spread.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: spread

    property var cards: []
    property real cardWidth: 64
    // How far the cards' middle lies right of this object; a panel moves the spread back by as much.
    readonly property real offCentre: cards.length ? (cards[0].at.x + Math.max(...cards.map(card => card.at.x))) / 2 : 0

    name: "Cards"

    Repeater {
        model: spread.cards

        CardPicture {
            required property var modelData

            name: "Card"
            at: modelData.at
            width: spread.cardWidth
            source: modelData.face
        }
    }
}
