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
        // The rows that come into view correct the list's guess at its own length, which can leave
        // the last row short of the bottom; another go then lands on the true end.
        for (let tries = 0; tries < 3 && !view.atYEnd; ++tries) {
            view.positionViewAtEnd();
        }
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
