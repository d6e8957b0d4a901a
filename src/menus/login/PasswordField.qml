// A field whose text is masked.
import QtQuick
import Meldhaven.Ui

TextField {
    width: parent.width
    icon: "lock"
    placeholder: "Password"
    secret: true
}
