// A player in a ScrollList: picture, name and, at the right, the buttons given as children. Its `row` comes
// from player_row (player_row.h); a button passes `playerId` on as its argument.
import QtQuick

Tile {
    id: tile

    required property var row
    default property alias buttons: buttons.data
    // The row is named `<templateName>_<user id>`.
    property string templateName: "PlayerRow"
    property alias pictureName: picture.name
    property alias nameName: displayName.name
    property alias nameSize: displayName.fontSize
    // Runs with the player's id on a tap on the picture or the name.
    property alias pictureHandler: picture.handler
    // Colours the ring by whether the player is online.
    property bool showsPresence: false
    // A quiet second line under the name.
    property string detail: !showsPresence ? "" : online ? "Online" : "Offline"
    // Room at the left of the picture, for a rank or a tick.
    property real indent: 0
    readonly property int playerId: row.id
    readonly property bool online: showsPresence && row.online

    name: templateName + "_" + playerId
    width: ListView.view ? ListView.view.width : 400
    height: 84

    Avatar {
        id: picture
        name: "Player"
        x: 10 + tile.indent
        anchors.verticalCenter: parent.verticalCenter
        width: tile.height - 16
        avatarId: tile.row.avatar
        argument: tile.playerId
        label: tile.row.name
        ringTint: !tile.showsPresence ? "transparent" : tile.online ? Theme.good : "#8A6A48"
        inner: tile.online ? "inner/blue" : "inner/gray"
    }

    TapArea {
        anchors { left: picture.right; right: buttons.left; leftMargin: 14; rightMargin: 8 }
        height: tile.height
        tappable: picture.tappable
        label: picture.label
        onTapped: picture.trigger()

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Label {
                id: displayName
                name: "DisplayName"
                width: parent.width
                text: tile.row.name
                fontSize: Theme.large
                // Names run to twelve letters, and the row's buttons leave them little room.
                smallest: 0.5
                align: Text.AlignLeft
                bold: true
            }

            Label {
                name: "Detail"
                width: parent.width
                visible: text !== ""
                text: tile.detail
                fontSize: Theme.caption
                align: Text.AlignLeft
                color: tile.online ? Theme.good : Theme.muted
            }
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
    }
}
