// The offline wins and losses of the user, in the first row, and of the twelve characters.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

RowList {
    id: table

    property int userAvatarId
    readonly property real columnWidth: width * 0.19

    name: "OfflinePanel"

    Row {
        id: header
        anchors.right: parent.right
        height: 30

        Label { name: "Wins_Text"; width: table.columnWidth; text: "Wins"; fontSize: Theme.caption; color: Theme.muted }
        Label { name: "Losses_Text"; width: table.columnWidth; text: "Losses"; fontSize: Theme.caption; color: Theme.muted }
        Label { name: "Percent_Text"; width: table.columnWidth; text: "Won"; fontSize: Theme.caption; color: Theme.muted }
    }

    Column {
        anchors.top: header.bottom
        spacing: 4

        Repeater {
            model: table.model

            Tile {
                id: line

                required property var row
                required property int index
                readonly property bool isUser: index === 0

                name: row.name
                width: table.width
                height: 54
                color: isUser ? Theme.felt : Theme.raised
                edgeColor: isUser ? Theme.brassDark : "transparent"

                Avatar {
                    id: face
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48

                    Binding on avatarId { when: line.isUser; value: table.userAvatarId }
                    Binding on picture { when: !line.isUser; value: line.row.picture }
                }

                Label {
                    name: line.name + "_Text"
                    anchors { left: face.right; right: figures.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    text: line.row.name
                    align: Text.AlignLeft
                    bold: true
                }

                Row {
                    id: figures
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                    Label { name: line.name + "_Wins"; width: table.columnWidth; text: line.row.wins }
                    Label { name: line.name + "_Losses"; width: table.columnWidth; text: line.row.losses }
                    Label { name: line.name + "_Percent"; width: table.columnWidth; text: line.row.percent; bold: true; color: Theme.brassLight }
                }
            }
        }
    }
}
