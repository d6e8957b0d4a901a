// Asks for a rating. An empty answer declines.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneCanvas {
    id: dialog

    signal answered(string answer)

    name: "RatingDialog"

    Popup {
        visible: true
        title: "Enjoying Meldhaven?"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Repeater {
                model: 5
                Icon { width: 46; glyph: "star"; tint: Theme.brass }
            }
        }

        Label {
            width: parent.width
            height: implicitHeight + Theme.gap
            text: "A rating helps other Pinochle players find their way to the table."
            wrap: true
        }

        ButtonRow {
            id: buttons

            Button {
                name: "NotNow"
                width: buttons.share
                kind: Button.Secondary
                text: "Not Now"
                onTapped: dialog.answered("")
            }

            Button {
                name: "Rate"
                width: buttons.share
                text: "Rate It"
                onTapped: dialog.answered("rate")
            }
        }
    }
}
