// A small table. Its first row is the heading, and its first column names the rows.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Tile {
    id: table

    required property var rows
    readonly property int columns: rows[0].length
    readonly property real valueWidth: 92

    height: cells.height + 2 * cells.y

    Grid {
        id: cells
        x: Theme.gap
        y: 12
        columns: table.columns

        Repeater {
            model: table.rows.reduce((cells, row) => cells.concat(row))

            Label {
                required property int index
                required property string modelData
                readonly property bool first: index % table.columns === 0

                width: first ? table.width - 2 * cells.x - (table.columns - 1) * table.valueWidth : table.valueWidth
                height: 34
                text: modelData
                fontSize: 20
                bold: index < table.columns
                color: bold ? Theme.brassLight : Theme.cream
                align: first ? Text.AlignLeft : Text.AlignRight
            }
        }
    }
}
