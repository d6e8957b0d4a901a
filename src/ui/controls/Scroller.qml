// Lies over a Flickable: shows where in the content it is, and scrolls it by the wheel and by the bar.
import QtQuick
import Meldhaven.Engine

Item {
    id: scroller

    required property Flickable view
    readonly property real travel: Math.max(0, view.contentHeight - view.height)

    function scrollTo(offset: real) {
        view.cancelFlick();
        view.contentY = view.originY + Math.max(0, Math.min(travel, offset));
    }

    anchors.fill: view
    visible: travel > 1

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: undefined
        onWheel: wheel => scroller.scrollTo(scroller.view.contentY - scroller.view.originY - wheel.angleDelta.y * 0.75)
    }

    Plate {
        id: thumb
        x: parent.width + 1
        y: Math.max(0, Math.min(1, (scroller.view.contentY - scroller.view.originY) / Math.max(1, scroller.travel))) * (parent.height - height)
        width: 5
        height: Math.max(40, Math.round(parent.height * scroller.view.visibleArea.heightRatio))
        color: Theme.brassDark
    }

    MouseArea {
        x: parent.width - 3
        width: 14
        height: parent.height
        onPositionChanged: scroller.scrollTo((mouseY - thumb.height / 2) / (height - thumb.height) * scroller.travel)
    }
}
