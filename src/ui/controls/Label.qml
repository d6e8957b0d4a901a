// Text, always plain. One line shrinks and is then cut to fit its width; a wrapped text grows downwards.
import QtQuick
import Meldhaven.Engine

Widget {
    id: label

    property alias color: glyphs.color
    property alias align: glyphs.horizontalAlignment
    property bool bold: false
    property bool display: false
    property bool wrap: false
    // Shrinks a wrapped text until it fits the label's own height.
    property bool fit: false
    // Shrinks a wrapped text to keep it on one line, as an unwrapped label does, and only at the smallest size
    // lets it take more; the label is then as tall as the lines it shows.
    property bool shrinkFirst: false
    // How far a text may shrink before it is cut.
    property real smallest: 0.66
    property alias elide: glyphs.elide

    implicitWidth: glyphs.implicitWidth
    implicitHeight: fit ? 0 : shrinkFirst ? glyphs.contentHeight : glyphs.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: glyphs
        anchors.verticalCenter: parent.verticalCenter
        width: label.width
        height: label.fit ? label.height : undefined
        text: label.text
        textFormat: Text.PlainText
        color: Theme.cream
        font.family: label.display ? Theme.displayFont : Theme.textFont
        font.pixelSize: Math.round(label.fontSize)
        font.weight: label.bold || label.display ? Font.Bold : Font.Normal
        font.hintingPreference: Font.PreferNoHinting
        fontSizeMode: label.fit ? Text.Fit : label.wrap && !label.shrinkFirst ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Math.round(label.fontSize * label.smallest)
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        lineHeight: label.wrap && !label.shrinkFirst ? 1.2 : 1
        elide: label.wrap && !label.fit ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
