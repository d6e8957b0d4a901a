// One of the top lists, under its title and the button that opens the whole of it on the web site.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: section

    property alias title: title.text
    property alias webHandler: more.handler
    // The rows are named `<prefix>Row_<user id>`, and lie in `<prefix>Container`.
    property string prefix
    // What the list is ranked by: "Rating" or "Trend".
    property string figure

    visible: false
    width: parent.width
    height: container.y + container.height

    Heading {
        id: title
        x: 6
        anchors.verticalCenter: more.verticalCenter
    }

    Button {
        id: more
        anchors.right: parent.right
        width: 140
        height: 52
        kind: Button.Quiet
        icon: "globe"
        text: "Full List"
        fontSize: Theme.body
    }

    RowList {
        id: container
        name: section.prefix + "Container"
        y: more.height + 4
        width: parent.width
        height: rows.height

        Column {
            id: rows
            spacing: 6

            Repeater {
                model: container.model

                TapArea {
                    id: leader

                    required property var row
                    required property int index

                    name: section.prefix + "Row_" + row.id
                    width: container.width
                    height: 72
                    label: row.name
                    handler: "view_user"
                    argument: row.id

                    PlayerRow {
                        anchors.fill: parent
                        name: ""
                        row: leader.row
                        nameName: "Name"
                        nameSize: Theme.body
                        showsPresence: true
                        indent: rank.width - 8

                        Label {
                            name: section.figure
                            text: leader.row[section.figure.toLowerCase()]
                            fontSize: Theme.large
                            color: Theme.brassLight
                            bold: true
                        }
                    }

                    Label {
                        id: rank
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        text: leader.index + 1
                        color: Theme.muted
                        bold: true
                    }
                }
            }
        }
    }
}
