// The rules of the game, in one text that is set in two ways.
import QtQuick
import Meldhaven.Ui

Page {
    id: page

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50 - height / 2
        text: "How to Play"
        fontSize: Theme.title
    }

    Panel {
        anchors { top: parent.top; bottom: buttons.top; horizontalCenter: parent.horizontalCenter; topMargin: 96; bottomMargin: Theme.gap }
        width: Math.min(page.width - 20, portrait.visible ? 720 : 1320)

        RulesView { id: portrait; name: "PortraitView"; anchors { fill: parent; margins: 18 } }
        RulesView { name: "LandscapeView"; anchors { fill: parent; margins: 30 } wide: true }
    }

    ButtonRow {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 20 }
        width: Math.min(page.width - 40, 520)

        Button { name: "ScoringButton"; width: buttons.share; kind: Button.Secondary; text: "Meld Points"; handler: "Change_Scene"; argument: "Scoring" }
        Button { name: "DoneButton"; width: buttons.share; text: "Done"; handler: "Change_Scene"; argument: "Menu" }
    }

    MenuButton {}
    TopMenu {}
}
