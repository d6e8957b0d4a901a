// One seat: picture, name plate, progress bar and the area for its cards. See seat_panels.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: panel

    required property int seat
    property alias areaName: area.name
    property string handler
    property bool lit: false
    property real nameSqueeze: 1
    // The user's team has its plates beside the pictures; at the screen's sides there is room only below.
    readonly property bool wide: seat % 2 === 1
    readonly property real lift: seat === 1 ? 8 : 0

    width: wide ? 280 : 180
    height: wide ? 96 : 190

    Picture {
        at: avatar.at
        width: 190
        height: 190
        visible: panel.lit
        source: "glow"
    }

    SceneObject {
        id: area
        at: panel.wide ? Qt.point(22, 30) : Qt.point(-26, 48)
        z: panel.seat === 1 ? 1 : 0
        scale: panel.seat === 1 ? 1 : 1.3
    }

    Picture {
        id: bar
        name: "Bar"
        at: panel.wide ? Qt.point(30, panel.lift) : Qt.point(-10, -68)
        width: panel.wide ? 220 : 172
        height: panel.wide ? 58 : 50
        stretch: true
        source: panel.lit ? "bar/gold" : "bar/blue"

        // A window on the stretch that the sub-bar's right end travels from no points to the whole bid.
        SceneObject {
            id: groove
            anchor: Qt.point(0.5, 0)
            at: Qt.point(panel.wide ? 16 : 0, 10)
            width: panel.wide ? 152 : 140
            height: 5
            clip: true

            SceneObject {
                anchor: Qt.point(0, 0.5)
                at: Qt.point((panel.wide ? 12 : -12) * scale, 0)
                scale: groove.width / (panel.wide ? 225 : 85)

                SceneObject {
                    name: "SubBar"
                    pivot: Qt.point(0, 0.5)

                    Rectangle { anchors.fill: parent; color: panel.lit ? Theme.felt : Theme.good }
                }
            }
        }

        Plate {
            name: "MadeBid"
            anchor: Qt.point(1, 0)
            at: Qt.point(-13, 4)
            width: 26
            height: 26
            visible: false
            color: Theme.good
            edgeColor: Theme.cream

            Icon { anchors.centerIn: parent; width: 18; glyph: "check"; tint: Theme.ink }
        }
    }

    Avatar {
        id: avatar
        name: "Avatar"
        at: Qt.point(panel.wide ? -84 : -10, panel.lift)
        width: 92
        ring: panel.lit ? "ring/gold" : "ring/blue"
        inner: panel.lit ? "inner/blue" : "inner/gray"
        handler: panel.handler
        argument: panel.seat

        Picture { name: "Dial"; anchors { fill: parent; margins: -5 } visible: false; source: "dial" }
    }

    SceneObject {
        name: "NameDisplay"
        at: panel.wide ? Qt.point(46, panel.lift - 2) : Qt.point(20, -70)
        width: panel.wide ? 165 : 225
        height: 100

        Label {
            id: playerName
            name: "PlayerName"
            anchor: Qt.point(0, 0.5)
            at: Qt.point(82.5, 4)
            width: 156
            fontSize: Theme.large
            color: panel.lit ? Theme.ink : Theme.cream
            bold: true
            // A long name gives way before the bid or the pass that follows it.
            elide: Text.ElideMiddle
            transform: Scale { origin.x: playerName.width / 2; xScale: panel.nameSqueeze }
        }

        Picture {
            name: "Trump"
            anchor: Qt.point(0, 0.5)
            at: panel.wide ? Qt.point(178, 37) : Qt.point(152, 42)
            width: 44
            height: 44
            visible: false
        }
    }

    ChatBubble {
        // On a narrow table the trick lies right below an opponent, and would cover what is said.
        readonly property bool overhead: !panel.wide && panel.parent.width < 700 && area.visibleChildren.length > 0

        name: "ChatText"
        // An opponent's bubble grows away from the screen's edge.
        pivot: Qt.point(panel.wide ? 0.5 : panel.seat === 2 ? 0 : 1, 0.5)
        at: panel.wide ? Qt.point(0, 80) : Qt.point(panel.seat === 2 ? -92 : 72, overhead ? 70 : -126)
        z: 2
        visible: false
        maximumWidth: panel.wide ? 340 : 250
        tailUp: panel.seat !== 1 && !overhead
    }
}
