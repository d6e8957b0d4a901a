// The titled main panel of the table list and the waiting rooms. The controller gives it its size.
import QtQuick
import Meldhaven.Ui

Panel {
    property alias title: heading.text

    name: "MainPanel"
    anchors.centerIn: parent

    Heading {
        id: heading
        name: "TitleText"
        y: 54 - height / 2
        width: parent.width
        fontSize: Theme.title
    }

    Ornament {
        y: 84
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
