// The rules of a private game, before its table is made.
import QtQuick
import Meldhaven.Ui

Page {
    Panel {
        id: panel
        name: "MainPanel"

        Column {
            y: Theme.padding + 4
            width: parent.width

            Heading { width: parent.width; fontSize: Theme.title; text: "Private Table" }
            Ornament { anchors.horizontalCenter: parent.horizontalCenter }
        }

        RuleRows { anchors.fill: parent }

        Column {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.padding + 4 }
            width: parent.width - 84
            spacing: panel.width > panel.height ? Theme.gap : Theme.padding

            Label {
                width: parent.width
                text: "Next you get a code to share with friends. These rules also hold for your offline games."
                fontSize: Theme.caption
                color: Theme.muted
                wrap: true
            }

            ButtonRow {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 488)

                Button { width: buttons.share; kind: Button.Secondary; text: "Back"; handler: "Select_Table" }
                Button { width: buttons.share; text: "Continue"; handler: "Continue_Click" }
            }
        }
    }

    MenuButton {
        icon: "home"
        label: "Main menu"
        handler: "main_menu"
    }
}
