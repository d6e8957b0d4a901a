// The framed surface that a screen's content lies on.
import QtQuick
import Meldhaven.Engine

Plate {
    color: Theme.panel
    sheen: 0.22
    edgeColor: Theme.brassDark
    radius: 22
    shadow: 12
}
