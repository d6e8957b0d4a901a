// One style of card faces, shown on four sample cards.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

ChoiceFrame {
    id: option

    required property int faceStyle

    width: parent.width
    height: 184
    handler: "Select_Face"
    argument: faceStyle

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        spacing: 6

        Repeater {
            model: ["Hearts/5", "Clubs/3", "Spades/2", "Diamonds/1"]

            CardPicture {
                required property string modelData

                width: 84
                source: "card/face/" + option.faceStyle + "/" + modelData
            }
        }
    }

    Label {
        anchors { bottom: parent.bottom; margins: 12 }
        width: parent.width
        text: option.text
        bold: true
    }
}
