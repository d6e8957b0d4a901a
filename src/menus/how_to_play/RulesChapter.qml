// A heading, paragraphs, and the figures given as children: beside the text when wide, else under it.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Ui

Column {
    id: chapter

    default property alias figures: figureGrid.data
    property alias title: heading.text
    property var paragraphs: []
    property bool wide: false
    // Many figures lie under the text even when wide, two in a row.
    property bool gallery: false
    readonly property bool beside: wide && !gallery
    readonly property real figureWidth: !wide ? width : gallery ? (width - figureGrid.spacing) / 2 : 420

    width: parent.width - 6
    spacing: 10
    bottomPadding: Theme.gap

    Heading {
        id: heading
        width: parent.width
        align: Text.AlignLeft
    }

    Rectangle { width: parent.width; height: 2; color: Theme.brassDark }

    Grid {
        columns: chapter.beside ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: 2 * Theme.gap
        topPadding: 6

        Column {
            width: chapter.beside ? chapter.width - chapter.figureWidth - 2 * Theme.gap : chapter.width
            spacing: 12

            Repeater {
                model: chapter.paragraphs

                Label {
                    required property string modelData

                    width: parent.width
                    text: modelData
                    fontSize: 23
                    align: Text.AlignLeft
                    wrap: true
                }
            }
        }

        Grid {
            id: figureGrid
            columns: chapter.wide && chapter.gallery ? 2 : 1
            spacing: 10
        }
    }
}
