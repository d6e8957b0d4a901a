// The rules, set only once this view is shown: laying out all that text is most of the screen's cost.
import QtQuick
import Meldhaven.Engine

SceneObject {
    id: view

    property bool wide: false

    visible: false
    onVisibleChanged: {
        if (visible && !rules.item)
            rules.setSource("RulesText.qml", { wide: view.wide, width: view.width, height: view.height });
    }

    Loader { id: rules; anchors.fill: parent }
}
