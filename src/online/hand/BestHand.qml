// Stands in for the meld widget when the user's meld is the best of the day. A tap anywhere closes it.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui
import Meldhaven.Table

Panel {
    name: "BestHand"
    at: Qt.point(0, 75)
    visible: false
    edgeColor: Theme.brassLight
    edgeWidth: 3

    Picture { anchor: Qt.point(0.5, 1); at: Qt.point(0, -112); width: 220; height: 220; source: "glow" }
    Avatar { name: "BHAvatar"; anchor: Qt.point(0.5, 1); at: Qt.point(0, -112); width: 132 }
    Icon { anchor: Qt.point(0.5, 1); at: Qt.point(-135, -112); width: 64; glyph: "trophy"; tint: Theme.brass }
    Icon { anchor: Qt.point(0.5, 1); at: Qt.point(135, -112); width: 64; glyph: "trophy"; tint: Theme.brass }

    Heading { name: "BHText"; anchor: Qt.point(0.5, 1); at: Qt.point(0, -218); width: 435; fontSize: 30 }
    Ornament { anchor: Qt.point(0.5, 1); at: Qt.point(0, -252) }

    CardSpread { name: "BHCards"; at: Qt.point(-offCentre, -80) }

    Label {
        anchor: Qt.point(0.5, 0)
        at: Qt.point(0, 44)
        width: 435
        text: "(tap screen to continue)"
        color: Theme.muted
    }
}
