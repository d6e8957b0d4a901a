// Asks before seating a robot or, with `removes`, before sending one away.
import QtQuick
import Meldhaven.Ui

Popup {
    id: confirm

    property bool removes: false

    title: removes ? "Remove Robot" : "Add a Robot"

    Avatar {
        name: confirm.removes ? "RemoveBotAvatar" : "AddBotAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
    }

    Label {
        name: confirm.removes ? "RemoveBotName" : "AddBotName"
        width: parent.width
        fontSize: Theme.heading
        bold: true
    }

    Label {
        width: parent.width
        text: confirm.removes ? "Free this seat for another player?" : "Let this robot take the empty seat?"
        color: Theme.muted
    }

    ConfirmButtons {
        confirmText: confirm.removes ? "Remove" : "Add"
        confirmHandler: confirm.removes ? "Remove_Bot" : "Add_Bot"
        cancelHandler: confirm.removes ? "Close_Remove_Bot" : "Close_Add_Bot"
        dangerous: confirm.removes
    }
}
