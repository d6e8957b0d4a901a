// The way back, in the corner opposite the menu button.
import QtQuick
import Meldhaven.Ui

IconButton {
    name: "BackButton"
    anchor: Qt.point(0, 1)
    at: Qt.point(55, -50)
    width: 56
    icon: "back"
    label: "Back"
}
