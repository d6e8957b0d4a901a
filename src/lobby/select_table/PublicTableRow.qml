// One public table: its title, entry limits and waiting players. A tap enters it.
import QtQuick
import Meldhaven.Ui

TapArea {
    id: table

    required property var row
    property size backgroundSize
    property alias infoButtonAt: info.at

    component Figure: Tile {
        id: figure

        property alias caption: caption.text
        property alias valueName: value.name
        property alias value: value.text
        property alias valueColor: value.color

        height: 60
        radius: 10
        color: Theme.night

        Label { id: caption; y: 5; width: figure.width; fontSize: 16; color: Theme.muted }
        Label { id: value; y: 24; width: figure.width; fontSize: 24; bold: true }
    }

    name: "TableRow_" + row.id
    height: backgroundSize.height
    label: row.title
    handler: "Enter_Table"
    argument: row.id

    Tile {
        name: "BG"
        width: table.backgroundSize.width
        height: table.backgroundSize.height
        color: table.pressed ? Qt.darker(Theme.felt, 1.25) : Theme.felt
        sheen: 0.25
        edgeColor: Theme.brassDark
        transform: Scale { xScale: table.width / table.backgroundSize.width }
    }

    Heading {
        name: "TitleText"
        x: 18
        y: 42 - height / 2
        width: info.x - x - 8
        text: table.row.title
        fontSize: 30
        color: Theme.cream
        align: Text.AlignLeft
    }

    IconButton {
        id: info
        name: "InfoButton"
        anchor: Qt.point(0, 1)
        pivot: Qt.point(-0.1, 0.35)
        icon: "info"
        label: "Table rules"
        handler: "Table_Info"
        argument: table.row.id
    }

    ButtonRow {
        id: figures
        x: 12
        y: 78
        width: table.width - 2 * x
        spacing: 8

        Figure {
            width: figures.share
            caption: "Rating"
            valueName: "Rating"
            value: table.row.rating
            valueColor: table.row.ratingColor ?? Theme.cream
        }

        Figure {
            width: figures.share
            caption: "Trend"
            valueName: "Trend"
            value: table.row.trend
            valueColor: table.row.trendColor ?? Theme.cream
        }

        Figure {
            width: figures.share
            caption: "Waiting"
            valueName: "Waiting"
            value: table.row.waiting
        }
    }
}
