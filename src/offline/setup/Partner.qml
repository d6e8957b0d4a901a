// The choice of a computer partner. See partner.h.
import QtQuick

CharacterChoice {
    panelName: "PartnerPanel"
    title: "Choose Your Partner"
    hint: "The more stars, the stronger the player."
}
