// Cards spread as in a hand. The item's position is the top of the middle card.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Item {
    id: fan

    // Each is "<suit>/<value>", as in the names of the card pictures.
    required property var cards
    property real cardWidth: 100

    Repeater {
        model: fan.cards

        Plate {
            id: card

            required property int index
            required property string modelData

            x: -width / 2
            width: fan.cardWidth
            height: face.height
            radius: width * 0.09
            color: Theme.cream
            shadow: width * 0.05
            transform: Rotation {
                origin.x: card.width / 2
                origin.y: card.height * 1.7
                angle: (card.index - (fan.cards.length - 1) / 2) * 10
            }

            CardPicture {
                id: face
                width: parent.width
                source: "card/face/0/" + card.modelData
            }
        }
    }
}
