// A column of content that scrolls when it is taller than its place.
import QtQuick
import Meldhaven.Engine

SceneObject {
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias contentHeight: column.height

    children: [
        Flickable {
            id: view
            // Bound rather than anchored, so that the content is laid out at its final width when it is made.
            width: parent.width
            height: parent.height
            clip: true
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: view.width
                spacing: Theme.gap
            }
        },
        Scroller { view: view }
    ]
}
