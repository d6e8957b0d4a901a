// One seat's meld. See meld_panel.h.
import QtQuick
import Meldhaven.Ui

Panel {
    name: "MeldWidget"
    visible: false

    MouseArea { anchors.fill: parent }

    Avatar { name: "MeldAvatar"; anchor: Qt.point(0.5, 1); at: Qt.point(0, cards.cards.length ? -74 : -110); width: 108 }

    Label {
        name: "MeldText"
        anchor: Qt.point(0.5, 1)
        at: Qt.point(0, cards.cards.length ? -156 : -205)
        width: 435
        fontSize: 30
        bold: true
    }

    CardSpread { id: cards; name: "MeldWidgetCards"; at: Qt.point(-offCentre, -36) }

    IconButton {
        name: "MeldInfoButton"
        anchor: Qt.point(1, 1)
        at: Qt.point(-48, -48)
        width: 60
        icon: "info"
        label: "Meld detail"
        handler: "show_meld_detail"
    }

    Button { anchor: Qt.point(0.5, 0); at: Qt.point(0, 58); text: "Continue"; handler: "dismiss" }
}
