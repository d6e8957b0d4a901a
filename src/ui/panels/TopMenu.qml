// The drop-down menu of the screens around the tables. See top_menu.h.
import QtQuick

DropMenu {
    name: "TopMenu"
    handler: "hide_menu"

    MenuEntry { name: "MainMenuEntry"; icon: "home"; text: "Main Menu"; handler: "Change_Scene"; argument: "Menu" }
    MenuEntry { name: "OptionsEntry"; icon: "gear"; text: "Options"; handler: "Change_Scene"; argument: "Options" }
    MenuEntry { name: "RulesEntry"; icon: "help"; text: "How to Play"; handler: "Change_Scene"; argument: "HowToPlay" }
    MenuEntry { icon: "logout"; text: "Quit"; handler: "exit_game" }
    MenuEntry { icon: "close"; text: "Close"; handler: "hide_menu" }
}
