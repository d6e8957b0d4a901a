// The melds and their points. See scoring.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    Heading {
        anchors { bottom: panel.top; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        text: "Meld Points"
        fontSize: Theme.title
    }

    Panel {
        id: panel
        name: "ScoringPanel"

        Label {
            y: 14
            width: parent.width
            text: "Hearts are trump in these examples."
            fontSize: Theme.caption
            color: Theme.muted
        }

        RowList {
            id: boxes
            name: "MeldScores"
            anchors.fill: parent

            Repeater {
                model: boxes.model
                MeldScoreBox {}
            }
        }

        Button {
            name: "ContinueButton"
            width: 185
            height: 70
            text: "Continue"
            handler: "Change_Scene"
            argument: "HowToPlay"
        }
    }

    MenuButton { id: menuButton }
    TopMenu { atLeft: menuButton.anchor.x === 0 }
}
