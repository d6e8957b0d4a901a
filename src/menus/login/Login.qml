// The log-in screen. See login_script.h.
import QtQuick
import Meldhaven.Ui

Page {
    FormPanel {
        name: "LoginPanel"
        visible: true
        icon: "cards"
        title: "Log In"
        message: "Play online with friends, and keep your rating and your record."
        closeHandler: "Close_Login"

        EmailField { name: "EmailInput" }
        PasswordField { name: "PasswordInput"; handler: "Login_Click" }
        Button { width: parent.width; text: "Log In"; handler: "Login_Click" }

        Button {
            width: parent.width
            height: 44
            kind: Button.Quiet
            fontSize: Theme.body
            text: "Forgot your password?"
            handler: "Forgot_Click"
        }

        Rectangle { width: parent.width; height: 2; color: Theme.line }
        Label { width: parent.width; text: "New to Meldhaven?"; color: Theme.muted }

        Button {
            width: parent.width
            kind: Button.Secondary
            icon: "person-add"
            text: "Sign Up"
            handler: "Signup_Click"
        }
    }

    FormPanel {
        name: "SignupPanel"
        icon: "person-add"
        title: "Sign Up"
        message: "Other players see your display name, of up to 12 characters."
        closeHandler: "Close_Signup"

        TextField { name: "DisplayName"; width: parent.width; icon: "person"; placeholder: "Display name" }
        EmailField { name: "SignupEmailInput" }
        PasswordField { name: "SignupPasswordInput"; placeholder: "Password (6 or more)" }
        PasswordField { name: "ConfirmPasswordInput"; placeholder: "Password again"; handler: "Create_Account_Click" }
        Button { width: parent.width; text: "Create Account"; handler: "Create_Account_Click" }
    }

    FormPanel {
        name: "ForgotPanel"
        icon: "key"
        title: "Reset Password"
        message: "Enter the email address of your account, and we will send you a way back in."
        closeHandler: "Close_Forgot"

        EmailField { name: "ResetEmailInput"; handler: "Reset_Click" }
        Button { width: parent.width; text: "Reset Password"; handler: "Reset_Click" }
    }

    // A request has no time limit, so the wait for it needs a way out too.
    Label {
        name: "ResetUnderWay"
        visible: false
        width: 400
        text: "Sending your request..."
        fontSize: Theme.large

        Button {
            anchors { top: parent.bottom; topMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
            kind: Button.Secondary
            text: "Main Menu"
            handler: "Close_Login"
        }
    }

    FormPanel {
        name: "ResetConfiration"
        icon: "mail-open"
        title: "Check Your Email"
        message: "We have sent you a message that lets you log in again."
        messageStandsOut: true

        Button { width: parent.width; text: "Back to Log In"; handler: "Close_Confirmation" }
    }

    FormPanel {
        name: "ErrorPanel"
        icon: "warning"
        titleName: "ErrorHeader"
        messageName: "ErrorText"
        messageStandsOut: true

        Button { anchors.horizontalCenter: parent.horizontalCenter; text: "OK"; handler: "dismiss_error" }
    }
}
