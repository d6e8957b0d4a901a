// The two ways on from a finished game.
import QtQuick
import Meldhaven.Ui

ConfirmButtons {
    cancelText: "Menu"
    cancelHandler: "main_menu"
    confirmText: "Play Again"
    confirmHandler: "play_again"
}
