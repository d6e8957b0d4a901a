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
            anchors.fill: parent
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
