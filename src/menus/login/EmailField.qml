// A field for an e-mail address.
import QtQuick
import Meldhaven.Ui

TextField {
    width: parent.width
    icon: "mail"
    placeholder: "Email address"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
