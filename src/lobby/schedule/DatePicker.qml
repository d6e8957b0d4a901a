// The pop-up with the month calendar. See datewheel_popup.h.
pragma ComponentBehavior: Bound
import QtQuick
import Meldhaven.Engine
import Meldhaven.Ui

Popup {
    id: picker

    readonly property color mark: "#E7C794"

    name: "DatePicker"
    title: "Pick a Date"
    closeHandler: "close_window"
    boxWidth: 464

    SceneObject {
        name: "Calendar"
        width: parent.width
        height: sheet.height

        Column {
            id: sheet
            width: parent.width
            spacing: 12

            Row {
                spacing: 10

                CalendarStepper {
                    width: sheet.width * 0.56 - 10
                    valueName: "label_month"
                    unit: "Month"
                }

                CalendarStepper {
                    width: sheet.width * 0.44
                    valueName: "label_year"
                    unit: "Year"
                }
            }

            Row {
                Repeater {
                    model: 7

                    Label {
                        required property int index

                        width: sheet.width / 7
                        text: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"][(index + (grid.startWeekFromSunday ? 0 : 1)) % 7]
                        fontSize: Theme.caption
                        color: Theme.muted
                        bold: true
                    }
                }
            }

            Tile {
                id: grid

                readonly property bool startWeekFromSunday: true
                readonly property real rowHeight: 54
                property int dayOffset
                property int currentDaySlot

                name: "grid"
                width: parent.width
                height: 6 * rowHeight + 12
                color: Theme.night

                Grid {
                    x: 4
                    y: 6
                    columns: 7

                    Repeater {
                        model: 38

                        DaySlot {
                            required property int index

                            number: index + 1
                            width: (grid.width - 8) / 7
                            // A month that begins on a Sunday would otherwise open with an empty week.
                            height: grid.dayOffset === 7 && number <= 7 ? 0 : grid.rowHeight
                            mark: picker.mark
                            today: number === grid.currentDaySlot
                        }
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Label { name: "label_dayOfWeek"; fontSize: Theme.large; bold: true; color: picker.mark }
                Label { name: "label_dayNumber"; fontSize: Theme.large; bold: true; color: picker.mark }
            }
        }
    }

    ConfirmButtons {
        cancelText: "Today"
        cancelHandler: "evtListener_GoToNowday"
        confirmText: "OK"
        confirmHandler: "update_date"
    }
}
