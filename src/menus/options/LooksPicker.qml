// Offers pictures to choose from, three in a row. Its value is the index of the one in use.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Popup {
    id: picker

    property var pictures: []
    property string buttonName
    property string selectHandler

    handler: closeHandler

    Repeater {
        model: Math.ceil(picker.pictures.length / 3)

        Row {
            id: row

            required property int index

            x: (picker.boxWidth - width) / 2 - Theme.padding
            spacing: 10

            Repeater {
                model: Math.min(3, picker.pictures.length - 3 * row.index)

                ChoiceFrame {
                    id: choice

                    required property int index
                    readonly property int picture: 3 * row.index + index

                    name: picker.buttonName + "_" + picture
                    width: 124
                    height: 166
                    value: picker.value === picture
                    label: picker.title + " " + (picture + 1)
                    handler: picker.selectHandler
                    argument: picture

                    Picture { anchors { fill: parent; margins: 9 } source: picker.pictures[choice.picture] }
                }
            }
        }
    }
}
