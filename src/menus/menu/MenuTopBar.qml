// The top of the main menu: who is playing, the sound switch and the menu button.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    name: "TopMenuBG"
    anchors { top: parent.top; left: parent.left; right: parent.right; margins: 4; topMargin: 8 }
    height: 60

    Avatar {
        id: avatar
        name: "Avatar"
        anchor: Qt.point(0, 1)
        pivot: Qt.point(0.5, 0.44)
        width: 76
        keepOnFailure: true
        label: "Your profile"
        handler: "Click_Profile"
    }

    TapArea {
        name: "NameButton"
        x: avatar.x + avatar.width * (1 + avatar.scale) / 2 + 7
        anchors.verticalCenter: menuButton.verticalCenter
        width: 100
        height: 36
        label: avatar.label
        handler: avatar.handler

        Label {
            name: "PlayerName"
            anchors.fill: parent
            align: Text.AlignLeft
            bold: true
        }
    }

    IconButton {
        name: "SoundOn"
        anchors { right: menuButton.left; rightMargin: 6; verticalCenter: menuButton.verticalCenter }
        width: menuButton.width
        value: false
        icon: value ? "sound-on" : "sound-off"
        label: "Sound"
        handler: "toggle_sound"
        Accessible.role: Accessible.CheckBox
        Accessible.checked: value === true
        onTapped: value = !value
    }

    IconButton {
        id: menuButton
        name: "MenuButton"
        anchor: Qt.point(1, 1)
        icon: "menu"
        label: "Menu"
        handler: "show_menu"
    }
}
