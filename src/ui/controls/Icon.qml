// One of the art's glyphs, in one colour.
import QtQuick
import Meldhaven.Engine

Picture {
    property string glyph

    width: 30
    height: width
    source: glyph ? "icon/" + glyph : ""
    tint: Theme.cream
}
