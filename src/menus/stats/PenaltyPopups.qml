// The three steps of an appeal: what a penalty is, the form, and the receipt. See penalty_appeal.h.
import QtQuick
import Meldhaven.Ui

Item {
    Popup {
        name: "PenaltyInfo"
        title: "Penalties"
        closeHandler: "Close_PenaltyInfo"

        Label {
            width: parent.width
            text: "Leaving an online game before its end spoils it for three other players, and earns a penalty. If it was not your fault, you can appeal."
            wrap: true
        }

        Button {
            name: "SubmitAppealButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            text: "Submit an Appeal"
            handler: "Show_Appeal"
        }

        Label {
            name: "AppealSentText"
            width: parent.width
            text: "Your appeal has been sent."
            color: Theme.good
            bold: true
        }
    }

    Popup {
        name: "PenaltyAppeal"
        title: "Appeal a Penalty"

        Label {
            text: "What happened?"
            color: Theme.muted
        }

        // The service stores a reason by its index, so new ones go at the end.
        DropDown {
            name: "SelectAppealReason"
            width: parent.width
            height: Theme.controlHeight
            label: "Reason"
            options: ["I lost my connection", "The game froze or crashed", "Another player was abusive", "I had an emergency", "Something else"]
        }

        TextField {
            name: "AppealReasonText"
            width: parent.width
            fontSize: Theme.body
            placeholder: "Tell us more (optional)"
            maximumLength: 1000
        }

        ConfirmButtons {
            confirmText: "Send"
            confirmHandler: "Click_Send_Appeal"
            cancelHandler: "Cancel_Appeal"
        }
    }

    MessagePopup {
        // The service has taken the appeal.
        property bool arrived: false

        name: "AppealSent"
        icon: arrived ? "check" : "send"
        messageName: "AppealStatus"
        message: arrived ? "Your appeal has been sent." : "Sending your appeal..."
        buttonHandler: "Close_AppealSent"
    }
}
