// Cards side by side, which overlap when there is no room for them all.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Item {
    id: strip

    // As in "AS TH 9C": the Ace of Spades, the Ten of Hearts, the Nine of Clubs.
    property string cards
    property real cardWidth: 62
    // The index of a card that stands out, such as the one that takes a trick.
    property int marked: -1
    readonly property var list: cards.split(" ")
    readonly property real step: Math.min(cardWidth + 4, (width - cardWidth) / Math.max(1, list.length - 1))

    function pictureOf(card: string): string {
        const suit = { S: "Spades", H: "Hearts", D: "Diamonds", C: "Clubs" }[card[1]];
        return "card/face/0/" + suit + "/" + "9JQKTA".indexOf(card[0]);
    }

    height: cardWidth * 1.4 + (marked < 0 ? 0 : 12)

    Repeater {
        model: strip.list

        CardPicture {
            id: card

            required property int index
            required property string modelData

            x: (strip.width - width - (strip.list.length - 1) * strip.step) / 2 + index * strip.step
            y: index === strip.marked ? 0 : strip.height - height
            width: strip.cardWidth
            source: strip.pictureOf(modelData)

            CardPicture { width: card.width; visible: card.index === strip.marked; source: "card/outline" }
        }
    }
}
