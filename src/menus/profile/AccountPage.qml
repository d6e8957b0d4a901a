// The profile's first tab. What moves or hides with the log-in is arranged by account_look.cpp.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: page

    readonly property real fieldWidth: 416
    readonly property real fieldHeight: 66

    component FieldCaption: Label {
        width: 176
        align: Text.AlignLeft
        color: Theme.brassLight
        bold: true
    }

    Label {
        name: "LoggedIn"
        at: Qt.point(0, 326)
        width: page.fieldWidth
        height: 58
        fontSize: 20
        color: Theme.muted
        wrap: true
        fit: true
    }

    Label {
        name: "GuestText"
        at: Qt.point(0, 272)
        width: page.fieldWidth
        text: "Choose the name and the picture that you play under."
        color: Theme.muted
        wrap: true
    }

    SceneObject {
        name: "AvatarObject"
        width: 250
        height: width

        Avatar {
            name: "AvatarImage"
            width: parent.width
            label: "Change picture"
            handler: "Click_Avatar"
        }

        IconButton {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 84
            icon: "edit"
            label: "Change picture"
            handler: "Click_Avatar"
        }
    }

    FieldCaption { name: "DisplayNameText"; text: "Display Name" }

    TextField {
        name: "PlayerName"
        width: page.fieldWidth
        height: page.fieldHeight
        icon: "person"
        placeholder: "Your name"
        editHandler: "validate_name"
    }

    FieldCaption { name: "PasswordText"; at: Qt.point(-118, 15); text: "New Password" }

    PasswordField {
        name: "Password"
        at: Qt.point(0, -45)
        width: page.fieldWidth
        height: page.fieldHeight
        placeholder: "6 or more characters"
    }

    FieldCaption { name: "ConfirmText"; at: Qt.point(-118, -110); text: "Confirm" }

    PasswordField {
        name: "Confirm"
        at: Qt.point(0, -170)
        width: page.fieldWidth
        height: page.fieldHeight
        placeholder: "Password again"
        handler: "Click_Update"
    }

    Button { name: "UpdateButton"; width: page.fieldWidth; text: "Update"; handler: "Click_Update" }
    Plate { name: "LineBottom"; width: page.fieldWidth; height: 2; color: Theme.line }

    Button {
        name: "LoginButton"
        at: Qt.point(0, -337)
        width: page.fieldWidth
        kind: Button.Secondary
        icon: "login"
        text: "Log In or Sign Up"
        handler: "Click_Login"
    }

    Button {
        name: "LogoutButton"
        at: Qt.point(-118, -385)
        width: 180
        height: 52
        kind: Button.Secondary
        fontSize: Theme.body
        icon: "logout"
        text: "Log Out"
        handler: "Click_Logout"
    }

    Button {
        name: "DeleteButton"
        at: Qt.point(98, -385)
        height: 52
        kind: Button.Danger
        fontSize: Theme.body
        icon: "trash"
        text: "Delete Account"
        handler: "show_delete"
    }
}
