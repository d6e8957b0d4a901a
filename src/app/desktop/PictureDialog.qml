// Lists a folder's sub-folders and pictures. It answers with the path that was tapped, or empty to cancel.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneCanvas {
    id: dialog

    property string folder

    signal answered(string path)

    name: "PictureDialog"

    Popup {
        visible: true
        title: "Choose a Picture"
        boxWidth: Math.min(680, dialog.width - 2 * Theme.gap)

        Row {
            width: parent.width
            spacing: Theme.gap

            IconButton {
                id: up
                name: "Up"
                icon: "up"
                label: "Enclosing folder"
                enabled: dialog.folder !== "/"
                onTapped: dialog.answered(dialog.folder + "/..")
            }

            Label {
                name: "Folder"
                width: parent.width - up.width - parent.spacing
                height: up.height
                align: Text.AlignLeft
                bold: true
                text: dialog.folder.split("/").pop() || "/"
            }
        }

        Item {
            width: parent.width
            height: 560

            ScrollList {
                id: files
                name: "Files"
                anchors.fill: parent

                TapArea {
                    id: entry

                    required property var row

                    name: row.name
                    width: files.width
                    height: Theme.controlHeight
                    label: row.name
                    onTapped: dialog.answered(row.path)

                    Tile {
                        anchors.fill: parent
                        color: entry.pressed ? Theme.well : Theme.raised
                    }

                    Icon {
                        id: kind
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: entry.row.is_folder ? "right" : "camera"
                        tint: entry.row.is_folder ? Theme.muted : Theme.brassLight
                    }

                    Label {
                        anchors { left: kind.right; right: parent.right; margins: Theme.gap }
                        height: parent.height
                        align: Text.AlignLeft
                        text: entry.row.name
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                visible: files.count === 0
                color: Theme.muted
                text: "No pictures in this folder"
            }
        }

        Button {
            name: "Cancel"
            width: parent.width
            kind: Button.Secondary
            text: "Cancel"
            onTapped: dialog.answered("")
        }
    }
}
