// The brass divider that sits under headings.
import QtQuick
import Meldhaven.Engine

Picture {
    width: 216
    height: 18
    source: "ornament"
}
