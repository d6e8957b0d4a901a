// The month calendar that a game's date is picked from (DatePicker.qml).
#pragma once

#include "platform/scene/controller.h"

#include <QDate>

namespace meldhaven {

/// The month that a calendar shows and the day selected in it.
struct TimeObj {
    int year = 0;
    int month = 0;
    int day = 0;
    int totalDays = 0;
    QString dayOfWeek;
    /// Day d sits in slot d + dayOffset.
    int dayOffset = 0;

    QDate date() const { return {year, month, day}; }
};

class DatewheelPopup : public Component {
public:
    explicit DatewheelPopup(Scene& scene);

    /// Shows today's month with today selected.
    void initDatewheel();
    void Set_Picker_Date(int month, int day, int year);

    TimeObj currentTime;

private:
    static constexpr int max_day_slots = 38;

    void move_by_months(int months);
    void move_by_years(int years);
    void evtListener_DaySelected(int numSlot);
    void select(QDate date);

    void updateCalendar();
    void populateAllSlot();
    void markSelectionDay(int day);
    void disable_passed_days();
    void circle_today();

    QDate today() const;
    Widget& slot(int numSlot) const;
    int getDayInSlot(int numSlot) const { return numSlot - currentTime.dayOffset; }
    /// Invalid for a slot outside the month.
    QDate date_in_slot(int numSlot) const;

    SceneObject& grid = find("Calendar/grid");
    Widget& label_year = find<Widget>("label_year");
    Widget& label_month = find<Widget>("label_month");
    Widget& label_dayOfWeek = find<Widget>("label_dayOfWeek");
    Widget& label_dayNumber = find<Widget>("label_dayNumber");
    const bool startWeekFromSunday = grid.property("startWeekFromSunday").toBool();
};

} // namespace meldhaven
