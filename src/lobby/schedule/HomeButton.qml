// The corner button that leads to the main menu. See board_screen.h.
import QtQuick
import Meldhaven.Ui

MenuButton {
    icon: "home"
    label: "Main menu"
    handler: "Click_Menu"
}
