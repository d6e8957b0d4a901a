// The choice of two computer opponents. See opponents.h.
import QtQuick
import Meldhaven.Ui

CharacterChoice {
    panelName: "OpponentsPanel"
    title: "Choose Two Opponents"
    hint: "The first sits at your left, the second at your right."

    Button {
        name: "BackButton"
        width: 160
        kind: Button.Secondary
        icon: "back"
        text: "Back"
        handler: "Back"
    }

    Button {
        name: "ContinueButton"
        visible: false
        width: 210
        icon: "play"
        text: "Continue"
        handler: "Continue"
    }
}
