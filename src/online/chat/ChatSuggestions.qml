// Four things to say after a hand. They lie where the user's cards were.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: suggestions

    name: "Chat_Buttons"
    anchor: Qt.point(0.5, 0)
    at: Qt.point(0, 290)
    width: Math.min(parent.width - 24, 620)
    height: 140
    visible: false

    Grid {
        columns: 2
        spacing: 12

        Repeater {
            model: 4

            Button {
                required property int index

                name: "Chat_Button" + (index + 1)
                width: (suggestions.width - 12) / 2
                height: 64
                radius: 26
                kind: Button.Secondary
                fontSize: Theme.body
                handler: "Chat_Button_Click"
                argument: text
            }
        }
    }
}
