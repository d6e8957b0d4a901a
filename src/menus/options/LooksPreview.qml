// A strip of the chosen table with sample cards on it, left and right of a gap.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Picture {
    id: preview

    property real gap
    readonly property real cardWidth: height * 0.58
    readonly property real inset: 10
    readonly property real step: Math.min(cardWidth + 4, ((width - gap) / 2 - 2 * inset - cardWidth) / 3)
    readonly property real rightStart: width - inset - cardWidth - 3 * step

    component Sample: CardPicture {
        anchors.verticalCenter: parent.verticalCenter
        source: "card/back/0"
    }

    name: "Background"
    source: "table/0"

    Plate { anchors { fill: parent; margins: -2 } radius: 5; edgeColor: Theme.brassDark; edgeWidth: 3 }

    Sample { name: "Card1"; width: preview.cardWidth; x: preview.inset }
    Sample { name: "Card2"; width: preview.cardWidth; x: preview.inset + preview.step }
    Sample { name: "Card3"; width: preview.cardWidth; x: preview.inset + 2 * preview.step; source: "card/face/0/Hearts/5" }
    Sample { name: "Card4"; width: preview.cardWidth; x: preview.inset + 3 * preview.step; source: "card/face/0/Clubs/3" }
    Sample { name: "Card5"; width: preview.cardWidth; x: preview.rightStart; source: "card/face/0/Spades/2" }
    Sample { name: "Card6"; width: preview.cardWidth; x: preview.rightStart + preview.step; source: "card/face/0/Diamonds/1" }
    Sample { name: "Card7"; width: preview.cardWidth; x: preview.rightStart + 2 * preview.step }
    Sample { name: "Card8"; width: preview.cardWidth; x: preview.rightStart + 3 * preview.step }
}
