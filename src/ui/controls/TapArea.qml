// Anything that can be tapped. It has no look of its own, and calls its handler.
import QtQuick
import Meldhaven.Engine

Widget {
    id: area

    readonly property alias pressed: mouse.containsPress
    // False lets taps through to what lies behind, without looking disabled.
    property alias tappable: mouse.visible
    // What a screen reader says; the text unless it is set.
    property string label: text

    // For the parts of a control, which tell their control instead of calling a handler.
    signal tapped

    function activate() {
        area.tapped();
        area.trigger();
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: area.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: area.activate()
    }
}
