// The four suits that the user can name as trump.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Panel {
    component SuitButton: TapArea {
        id: button

        width: 104
        height: 104
        label: name
        handler: "Set_Trump"
        argument: name

        Plate { anchors.fill: parent; color: button.pressed ? Theme.brassLight : Theme.cream; sheen: 0.1; edgeColor: Theme.brass; shadow: 4 }
        Picture { anchors.centerIn: parent; width: 68; height: 68; source: "suit/" + button.name }
    }

    name: "TrumpWidget"
    width: 256
    height: 256
    visible: false

    SuitButton { name: "Spades"; at: Qt.point(-58, 58) }
    SuitButton { name: "Hearts"; at: Qt.point(58, 58) }
    SuitButton { name: "Diamonds"; at: Qt.point(-58, -58) }
    SuitButton { name: "Clubs"; at: Qt.point(58, -58) }
}
