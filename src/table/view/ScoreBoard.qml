// The two teams' meld, tricks and score. See score_table.h.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Plate {
    component Cell: Label {
        anchor: Qt.point(0.5, 1)
        width: 100
        fontSize: 24
    }
    component Head: Cell {
        width: 176
        fontSize: Theme.body
        color: Theme.brassLight
        bold: true
    }
    component Caption: Cell {
        width: 84
        fontSize: 20
        color: Theme.muted
        align: Text.AlignLeft
    }
    component Total: Cell {
        text: "0"
        fontSize: 28
        bold: true
    }

    name: "Scoreboard"
    at: Qt.point(0, -88)
    color: Qt.alpha(Theme.night, 0.72)
    edgeColor: Theme.brassDark
    radius: 16

    Head { name: "SC_You"; text: "You" }
    Head { name: "SC_Opponents"; text: "Opponents" }
    Caption { name: "SC_Meld"; text: "Meld" }
    Caption { name: "SC_Trick"; text: "Tricks" }
    Caption { name: "SC_Score"; text: "Score"; color: Theme.cream; bold: true }
    Cell { name: "SC_You_Meld"; text: "0" }
    Cell { name: "SC_You_Trick"; text: "0" }
    Total { name: "SC_You_Score" }
    Cell { name: "SC_Opponents_Meld"; text: "0" }
    Cell { name: "SC_Opponents_Trick"; text: "0" }
    Total { name: "SC_Opponents_Score" }
}
