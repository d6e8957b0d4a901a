// Shares its width evenly between the buttons in it that are shown: give each `width: parent.share`.
import QtQuick

Row {
    readonly property real share: (width + spacing) / Math.max(1, visibleChildren.length) - spacing

    width: parent.width
    spacing: Theme.gap
}
