// What the main menu always shows. Its canvas is coarser than that of the other screens.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

SceneCanvas {
    id: home

    readonly property bool wide: width >= height

    component Line: SceneObject {
        property alias color: stroke.color

        width: parent.width

        Rectangle { id: stroke; anchors.fill: parent }
    }

    contentWidth: 306
    contentHeight: 680

    Picture {
        anchors.centerIn: logo
        width: logo.width * 2.3
        height: width
        source: "glow"
        opacity: 0.3
    }

    Picture {
        id: logo
        name: "Logo"
        source: "emblem"
    }

    Heading {
        id: title
        anchors { top: logo.bottom; topMargin: -4; horizontalCenter: parent.horizontalCenter }
        text: "Meldhaven"
        fontSize: home.wide ? 58 : 42
    }

    TapArea {
        id: tagline
        name: "VelksGames"
        anchors { top: title.bottom; topMargin: -6; horizontalCenter: parent.horizontalCenter }
        width: title.width
        height: 20
        label: "Web site"
        handler: "link_click"

        Label {
            anchors.fill: parent
            text: "PARTNERSHIP PINOCHLE".split("").join("\u200A\u200A")
            fontSize: home.wide ? 15 : 12
            bold: true
        }
    }

    CardFan {
        x: home.width / 2
        y: tagline.y + tagline.height + 14
        visible: !home.wide
        cardWidth: Math.min(110, home.width * 0.29)
        cards: ["Hearts/5", "Clubs/4", "Hearts/3", "Spades/2", "Diamonds/1"]
    }

    Repeater {
        model: [
            { side: -1, cards: ["Hearts/5", "Hearts/4", "Hearts/3", "Hearts/2", "Hearts/1"] },
            { side: 1, cards: ["Clubs/5", "Diamonds/4", "Spades/3", "Spades/2", "Diamonds/1"] }
        ]

        CardFan {
            required property var modelData

            x: home.width / 2 + modelData.side * (home.width / 4 + 58)
            y: rail.y - cardWidth * 1.1
            visible: home.wide
            cardWidth: Math.min(150, (home.width - 300) * 0.185)
            cards: modelData.cards
        }
    }

    SceneObject {
        id: rail
        name: "MidMenuBG"
        x: -1
        // Two stacked buttons leave less room for the shortcuts above them.
        y: newgame.y - (resume.visible && !home.wide ? 84 : 92)
        width: home.width + 2
        height: home.height - y + 1

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panel }
                GradientStop { position: 1; color: Theme.night }
            }
        }

        Rectangle {
            anchors.bottom: parent.top
            width: parent.width
            height: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.shade }
            }
        }

        Line { name: "line2"; height: 2; color: Theme.brass }

        Row {
            id: shortcuts

            readonly property real share: Math.min(home.wide ? 120 : 80, (home.width - 16) / 4)

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10

            MenuShortcut { name: "HowtoPlay"; width: shortcuts.share; icon: "help"; text: "How to Play"; argument: "HowtoPlay" }
            MenuShortcut { name: "FriendsButton"; width: shortcuts.share; icon: "people"; text: "Friends"; argument: "Friends" }
            MenuShortcut { name: "CalendarButton"; width: shortcuts.share; icon: "calendar"; text: "Schedule"; argument: "Calendar" }

            MenuShortcut {
                name: "InboxButton"
                width: shortcuts.share
                icon: "mail"
                text: "Inbox"
                argument: "Inbox"

                Badge {
                    name: "MessageCount"
                    x: parent.width / 2 + 8
                    y: -2
                    height: 20
                    visible: false
                }
            }
        }
    }

    // The places of these two touch in upright windows, so each is drawn a little smaller than its place.
    Button {
        id: newgame
        name: "newgame"
        scale: 0.92
        text: "New Game"
        icon: "cards"
        fontSize: height * 0.39
        handler: "Click_New_Game"
    }

    Button {
        id: resume
        name: "resume"
        scale: newgame.scale
        kind: Button.Secondary
        text: "Resume"
        icon: "resume"
        fontSize: newgame.fontSize
        handler: "OnButton"
        argument: "Resume"
    }

    SceneObject {
        name: "BottomMenuBG"
        anchor: Qt.point(0.5, 0)
        pivot: Qt.point(0.5, 0)

        Rectangle { anchors { fill: parent; topMargin: 10; bottomMargin: -1 } color: Theme.night }
        Line { name: "line3"; y: 10; height: 1; color: Theme.line }

        Row {
            anchors { centerIn: parent; verticalCenterOffset: 5 }
            spacing: home.wide ? 70 : 14

            MenuShortcut { name: "Button1"; framed: false; icon: "stats"; text: "Statistics"; argument: "Stats" }
            MenuShortcut { name: "Button2"; framed: false; icon: "gear"; text: "Options"; argument: "Options" }
            MenuShortcut { name: "Button3"; framed: false; icon: "star"; text: "Rate Us"; argument: "Rate" }
        }
    }

    MenuTopBar {}
}
