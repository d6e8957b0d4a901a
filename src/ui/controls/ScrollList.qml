// A scrolling list. Its child is the row template, which declares `required property var row`.
import QtQuick
import Meldhaven.Engine

RowList {
    id: list

    default property alias rowTemplate: view.delegate
    property alias spacing: view.spacing
    readonly property alias count: view.count

    onTopWanted: view.positionViewAtBeginning()
    onBottomWanted: {
        view.forceLayout();
        view.positionViewAtEnd();
    }

    children: [
        ListView {
            id: view
            anchors.fill: parent
            clip: true
            spacing: 8
            cacheBuffer: 0
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: list.model
        },
        Scroller { view: view }
    ]
}
