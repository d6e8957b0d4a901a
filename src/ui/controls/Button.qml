// A button with a text, an icon or both. A screen has one primary button at a time.
import QtQuick
import Meldhaven.Engine

TapArea {
    id: button

    enum Kind { Primary, Secondary, Danger, Quiet }

    property int kind: Button.Primary
    property string icon
    property real iconSize: fontSize * 1.15
    property real radius: 14
    readonly property bool primary: kind === Button.Primary && enabled
    readonly property color face: !enabled ? Theme.raised : [Theme.brass, Theme.raised, Theme.wine, Theme.raised][kind]
    readonly property color lettering: primary ? Theme.ink : kind === Button.Quiet ? Theme.brassLight : Theme.cream

    width: 220
    height: Theme.controlHeight
    fontSize: Theme.large
    opacity: enabled ? 1 : 0.45

    Plate {
        anchors.fill: parent
        visible: button.kind !== Button.Quiet || button.pressed
        color: button.pressed ? Qt.darker(button.face, 1.25) : button.face
        sheen: button.pressed ? 0 : 0.3
        edgeColor: button.primary ? Theme.brassLight : button.kind === Button.Danger ? Qt.lighter(button.face, 1.4) : Theme.brassDark
        radius: button.radius
        shadow: button.pressed || !button.enabled ? 0 : 4
    }

    Icon {
        id: glyph
        readonly property real room: !visible ? 0 : button.text ? width + button.fontSize * 0.4 : width

        x: (button.width - room - caption.width) / 2
        anchors.verticalCenter: caption.verticalCenter
        visible: button.icon !== ""
        width: button.iconSize
        glyph: button.icon
        tint: button.lettering
    }

    Label {
        id: caption
        name: "Text"
        visible: text !== ""
        x: glyph.x + glyph.room
        y: (button.height - height) / 2 + (button.pressed ? 1.5 : 0)
        width: button.text ? Math.min(metrics.advanceWidth + 2, button.width - glyph.room - button.fontSize * 0.8) : 0
        text: button.text
        fontSize: button.fontSize
        bold: true
        color: button.lettering

        TextMetrics {
            id: metrics
            text: button.text
            font.family: Theme.textFont
            font.pixelSize: Math.round(button.fontSize)
            font.weight: Font.Bold
            font.hintingPreference: Font.PreferNoHinting
        }
    }
}
