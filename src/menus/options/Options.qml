// The options screen. The controller places the panel's rows.
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Page {
    id: page

    // The wide panel fills the height: the title moves into it.
    readonly property bool wide: panel.width > 700

    contentHeight: wide ? 1080 : 1110

    component Divider: SceneObject {
        Rectangle { anchors.centerIn: parent; width: parent.width; height: 2; color: Theme.line }
    }

    Panel {
        id: panel
        name: "OptionsCanvas"

        RuleRows { anchors.fill: parent; pointsName: "PointsToWin" }

        RuleRow {
            name: "Undo"
            caption: "Allow undo"
            Toggle { name: "UndoSwitch"; anchors.centerIn: parent; label: "Allow undo"; handler: "SwitchUndo" }
        }

        RuleRow {
            name: "Speed"
            caption: "Card speed"
            Slider { name: "SpeedSlider"; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } label: "Card speed"; handler: "SpeedChange" }
        }

        IconButton {
            name: "Sound"
            label: "Sound"
            handler: "SwitchSound"

            Icon { name: "Image"; anchors.centerIn: parent; width: parent.width / 2; tint: Theme.brassLight }
        }

        Divider { name: "Line1" }

        LooksButton { name: "BackgroundButton"; text: "Table"; picture: "table/0"; handler: "Show_Background" }
        LooksButton { name: "CardBacks"; buttonName: "CardBackButton"; text: "Card back"; picture: "card/back/0"; handler: "Show_Backs" }
        LooksButton { name: "CardFaces"; buttonName: "CardFaceButton"; text: "Card face"; picture: "card/face/0/Hearts/5"; handler: "Show_Faces" }

        Divider { name: "Line2" }

        LooksPreview {
            anchors.centerIn: apply
            width: panel.width - (page.wide ? 112 : 36)
            height: page.wide ? 100 : 84
            gap: apply.width
        }

        Button {
            id: apply
            name: "ApplyButton"
            width: page.wide ? 200 : 130
            text: "Done"
            handler: "Change_Scene"
            argument: "Menu"
        }
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (page.wide ? panel.y + 48 : 44) - height / 2
        text: "Options"
        fontSize: Theme.title
    }

    Avatar {
        id: avatar
        name: "Avatar"
        anchor: Qt.point(0, 1)
        keepOnFailure: true

        Label {
            name: "PlayerName"
            x: (avatar.width - width * scale) / 2
            y: avatar.height + 2
            width: page.wide ? 140 : 94
            scale: 1 / avatar.scale
            transformOrigin: Item.TopLeft
            bold: true
        }
    }

    MenuButton {}
    TopMenu {}

    LooksPicker {
        name: "SelectBackground"
        title: "Table"
        buttonName: "BGButton"
        selectHandler: "Select_Background"
        closeHandler: "Close_Background"
    }

    LooksPicker {
        name: "SelectBack"
        title: "Card Back"
        buttonName: "BackButton"
        selectHandler: "Select_Back"
        closeHandler: "Close_Backs"
    }

    Popup {
        name: "SelectFace"
        title: "Card Face"
        handler: closeHandler
        closeHandler: "Close_Faces"

        FaceOption { name: "FaceOption1"; text: "Classic"; faceStyle: 0 }
        FaceOption { name: "FaceOption2"; text: "Large index"; faceStyle: 1 }
        Button { name: "CloseFaces"; anchors.horizontalCenter: parent.horizontalCenter; text: "Done"; handler: "Close_Faces" }
    }
}
