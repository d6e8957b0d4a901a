// The form that schedules a game. See new_scheduled_game.h.
import QtQuick
import Meldhaven.Ui

Page {
    Board {
        id: board
        name: "MainCanvas"
        title: "Schedule a Game"

        Column {
            id: form
            x: 20
            y: board.headerHeight
            width: board.width - 2 * x
            spacing: 22

            FormSection {
                icon: "clock"
                caption: "When"

                Button {
                    width: parent.width
                    height: 56
                    kind: Button.Secondary
                    label: date.text
                    handler: "show_date_picker"

                    Label {
                        id: date
                        name: "DateText"
                        anchors.fill: parent
                        fontSize: 24
                        bold: true
                    }

                    Icon {
                        anchors { right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
                        glyph: "calendar"
                        tint: Theme.brassLight
                    }
                }

                ButtonRow {
                    id: time
                    spacing: 10

                    DropDown {
                        name: "SelectHours"
                        width: time.share
                        label: "Hour"
                        options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"]
                        handler: "check_hours"
                    }

                    DropDown {
                        name: "SelectMinutes"
                        width: time.share
                        label: "Minute"
                        options: ["00", "15", "30", "45"]
                        handler: "check_minutes"
                    }

                    DropDown {
                        name: "SelectAMPM"
                        width: time.share
                        label: "Morning or afternoon"
                        options: ["AM", "PM"]
                        handler: "check_hours"
                    }
                }

                Row {
                    spacing: 10

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: time.share - repeats.width + 40
                        text: "Repeat"
                        align: Text.AlignLeft
                    }

                    Toggle {
                        id: repeats
                        name: "CheckRecurrance"
                        label: "Repeat"
                        handler: "check_recurrance"
                    }

                    DropDown {
                        name: "Recurrance"
                        width: 2 * time.share - 40
                        enabled: false
                        opacity: enabled ? 1 : 0.45
                        label: "Repeat"
                        options: ["None", "Daily", "Weekly", "Monthly"]
                    }
                }
            }

            FormSection {
                icon: "cards"
                caption: "Table"

                Row {
                    spacing: 10

                    DropDown {
                        name: "SelectTable"
                        width: form.width - edit.width - 10
                        label: "Table"
                        options: ["Single Deck", "Double Deck", "Custom"]
                        handler: "table_select"
                    }

                    IconButton {
                        id: edit
                        icon: "edit"
                        label: "Edit the rules"
                        handler: "edit_table"
                    }
                }

                Label {
                    name: "TableSettingsDisplay"
                    width: parent.width
                    height: 104
                    fontSize: 20
                    align: Text.AlignLeft
                    color: Theme.muted
                    wrap: true
                    fit: true
                }
            }

            FormSection {
                icon: "people"
                caption: "Players"

                ButtonRow {
                    id: places
                    spacing: 10

                    InviteSlot { slot: 1; width: places.share }
                    InviteSlot { slot: 2; width: places.share }
                    InviteSlot { slot: 3; width: places.share }
                }

                Button {
                    name: "AddFriendButton"
                    width: parent.width
                    height: 44
                    kind: Button.Quiet
                    icon: "person-add"
                    text: "Invite a friend"
                    fontSize: Theme.body
                    handler: "add_friend"
                    argument: 0
                }
            }
        }

        ConfirmButtons {
            anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
            width: form.width
            cancelHandler: "cancel"
            confirmText: "Schedule"
            confirmHandler: "send_scheduled_game"
        }
    }

    HomeButton {}

    DatePicker {}

    Popup {
        name: "CustomTablePanel"
        title: "Custom Rules"
        boxWidth: rules.width + 2 * Theme.padding

        RuleRows { id: rules }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Done"
            handler: "update_table_settings"
        }
    }

    FriendPicker {}

    MessagePopup {
        name: "ErrorPanel"
        buttonHandler: "close_window"
    }
}
