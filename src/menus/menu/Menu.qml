// The main menu: the home canvas, and the panels that open over it at the scale of the other screens.
import QtQuick
import Meldhaven.Ui

Page {
    background: "table/0"

    Item {
        anchors.fill: parent

        MenuHome {}
    }

    DropMenu {
        name: "MenuPanel"
        handler: "hide_menu"

        MenuEntry { icon: "globe"; text: "Web Site"; handler: "link_click" }
        MenuEntry { icon: "lock"; text: "Privacy"; handler: "Privacy_Click" }
        MenuEntry { icon: "logout"; text: "Quit"; handler: "quit" }
        MenuEntry { icon: "close"; text: "Close"; handler: "hide_menu" }
    }

    PlayModePanel {}

    ScheduledGameReminder {}

    MessagePopup {
        message: "A game code has 5 or 6 letters and digits. Please check it and try again."
        buttonHandler: "close_error"
    }
}
