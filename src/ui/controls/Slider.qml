// A value from 0 to 1, in hundredths.
import QtQuick
import Meldhaven.Engine

Widget {
    id: slider

    property string label
    readonly property real fraction: Math.max(0, Math.min(1, Number(value)))

    function slideTo(position: real) {
        set_value(Math.round(Math.max(0, Math.min(1, position)) * 100) / 100);
    }

    width: 220
    height: 52
    value: 0
    Accessible.role: Accessible.Slider
    Accessible.name: label

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        color: Theme.well
        edgeColor: Theme.line

        Plate {
            width: knob.x + knob.width / 2
            height: parent.height
            color: Theme.brass
        }
    }

    Plate {
        id: knob
        x: slider.fraction * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: width
        radius: width
        color: mouse.pressed ? Theme.brassLight : Theme.cream
        sheen: 0.2
        shadow: 3
    }

    MouseArea {
        id: mouse

        function follow() {
            slider.slideTo((mouseX - knob.width / 2) / (width - knob.width));
        }

        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: follow()
        onPositionChanged: follow()
        onWheel: wheel => slider.slideTo(slider.fraction + wheel.angleDelta.y / 2400)
    }
}
