// The four seats around a small table. The controller places the seats, and the table follows them.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneObject {
    id: seats

    // The user is the host, who may fill and swap the seats.
    property bool arranging: false
    readonly property bool full: left.taken && partner.taken && right.taken

    name: "Seats"

    Plate {
        at: Qt.point(0, (partner.at.y + player.at.y) / 2 + 8)
        width: right.at.x - left.at.x + 50
        height: partner.at.y - player.at.y + 10
        radius: height
        color: Theme.felt
        sheen: 0.3
        edgeColor: Theme.brassDark
        edgeWidth: 5
        shadow: 8
    }

    RoomSeat { id: left; name: "Opponent1"; argument: 2; fillable: seats.arranging }
    RoomSeat { id: partner; name: "Partner"; argument: 3; fillable: seats.arranging }
    RoomSeat { id: right; name: "Opponent2"; argument: 4; fillable: seats.arranging }
    RoomSeat { id: player; name: "Player"; own: true; taken: true; handler: "Profile_Click" }

    Label {
        name: "HostHint"
        at: Qt.point(0, -272)
        visible: seats.arranging
        text: seats.full ? "Tap a player to change the teams" : "Tap an empty seat to add a robot"
        fontSize: Theme.caption
        color: Theme.muted
    }
}
