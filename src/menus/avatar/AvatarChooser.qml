// The avatar chooser. See avatar.h.
import QtQuick
import Meldhaven.Ui

Page {
    Panel {
        name: "AvatarPanel"
        width: 460
        height: column.height + 2 * column.y

        Column {
            id: column
            x: Theme.padding
            y: 32
            width: parent.width - 2 * x
            spacing: Theme.padding

            Column {
                width: parent.width

                Heading { width: parent.width; text: "Choose Your Picture" }
                Ornament { anchors.horizontalCenter: parent.horizontalCenter }
            }

            Item {
                width: parent.width
                height: portrait.height + Theme.gap

                IconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 58
                    icon: "left"
                    label: "Previous picture"
                    handler: "previous_avatar"
                }

                Avatar {
                    id: portrait
                    name: "AvatarImage"
                    anchors.centerIn: parent
                    width: 272
                }

                IconButton {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 58
                    icon: "right"
                    label: "Next picture"
                    handler: "next_avatar"
                }
            }

            Label {
                width: parent.width
                text: "Browse the portraits, or use a photo of your own."
                color: Theme.muted
                wrap: true
            }

            Column {
                width: parent.width
                spacing: Theme.gap

                Button {
                    width: parent.width
                    kind: Button.Secondary
                    icon: "camera"
                    text: "Upload a Photo"
                    handler: "browse_and_crop"
                }

                Button { width: parent.width; text: "Save"; handler: "Click_Save" }
            }
        }
    }

    MenuButton { icon: "close"; label: "Back to the profile"; handler: "Click_Exit" }
    MessagePopup { buttonHandler: "dismiss_error" }
}
