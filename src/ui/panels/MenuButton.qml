// The button in a screen's corner that opens its drop-down menu.
import QtQuick

IconButton {
    name: "MenuButton"
    anchor: Qt.point(1, 1)
    at: Qt.point(-55, -50)
    width: 56
    icon: "menu"
    label: "Menu"
    handler: "top_button_click"
}
