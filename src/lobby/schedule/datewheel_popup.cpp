#include "lobby/schedule/datewheel_popup.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

QString getMonthStringFromNumber(int month_number) {
    return QLocale::c().monthName(month_number);
}

QString getDayOfWeek(QDate date) {
    return QLocale::c().dayName(date.dayOfWeek());
}

/// Monday is 0.
int getIndexOfFirstSlotInMonth(int year, int month) {
    return QDate(year, month, 1).dayOfWeek() - Qt::Monday;
}

QDate first_of_month(QDate date) {
    return {date.year(), date.month(), 1};
}

} // namespace

DatewheelPopup::DatewheelPopup(Scene& scene) : Component(scene) {
    bind("evtListener_NextMonth", [this] { move_by_months(1); });
    bind("evtListener_PreviousMonth", [this] { move_by_months(-1); });
    bind("evtListener_NextYear", [this] { move_by_years(1); });
    bind("evtListener_PreviousYear", [this] { move_by_years(-1); });
    bind("evtListener_DaySelected", [this](int numSlot) { evtListener_DaySelected(numSlot); });
    bind("evtListener_GoToNowday", [this] { select(today()); });
}

void DatewheelPopup::initDatewheel() {
    select(today());
}

void DatewheelPopup::Set_Picker_Date(int month, int day, int year) {
    log(u"Setting date to %1/%2/%3"_s.arg(month).arg(day).arg(year));
    select({year, month, day});
}

void DatewheelPopup::move_by_months(int months) {
    const QDate first = first_of_month(currentTime.date()).addMonths(months);
    select(first == first_of_month(today()) ? today() : first);
}

void DatewheelPopup::move_by_years(int years) {
    select(first_of_month(currentTime.date()).addYears(years));
}

void DatewheelPopup::evtListener_DaySelected(int numSlot) {
    select(date_in_slot(numSlot));
}

void DatewheelPopup::select(QDate date) {
    currentTime = {
        .year = date.year(),
        .month = date.month(),
        .day = date.day(),
        .totalDays = date.daysInMonth(),
        .dayOfWeek = getDayOfWeek(date),
        .dayOffset = getIndexOfFirstSlotInMonth(date.year(), date.month()) + (startWeekFromSunday ? 1 : 0),
    };
    updateCalendar();
}

void DatewheelPopup::updateCalendar() {
    populateAllSlot();
    label_year.set_number(currentTime.year);
    label_month.set_text(getMonthStringFromNumber(currentTime.month));
    markSelectionDay(currentTime.day);
    disable_passed_days();
    circle_today();
}

void DatewheelPopup::populateAllSlot() {
    grid.set("dayOffset", currentTime.dayOffset);
    for (int numSlot = 1; numSlot <= max_day_slots; ++numSlot) {
        const int day = getDayInSlot(numSlot);
        slot(numSlot).set_text(day >= 1 && day <= currentTime.totalDays ? QString::number(day) : QString());
    }
}

void DatewheelPopup::markSelectionDay(int day) {
    log(u"markSelectionDay %1"_s.arg(day));
    grid.set("selectedSlot", day + currentTime.dayOffset);
    label_dayOfWeek.set_text(currentTime.dayOfWeek);
    label_dayNumber.set_number(day);
}

void DatewheelPopup::disable_passed_days() {
    const QDate first_open_day = today();
    for (int numSlot = 1; numSlot <= max_day_slots; ++numSlot) {
        const QDate date = date_in_slot(numSlot);
        slot(numSlot).setEnabled(date.isValid() && date >= first_open_day);
    }
}

void DatewheelPopup::circle_today() {
    const QDate now = today();
    const bool in_view = first_of_month(now) == first_of_month(currentTime.date());
    const int currentDaySlot = in_view ? now.day() + currentTime.dayOffset : 0;
    grid.set("currentDaySlot", currentDaySlot);
    if (in_view) {
        log(u"Circling today Slot_%1 day: %2"_s.arg(currentDaySlot).arg(now.day()));
    }
}

QDate DatewheelPopup::today() const {
    return platform().clock.local_now().date();
}

Widget& DatewheelPopup::slot(int numSlot) const {
    return grid.find<Widget>(u"Slot_%1"_s.arg(numSlot));
}

QDate DatewheelPopup::date_in_slot(int numSlot) const {
    return {currentTime.year, currentTime.month, getDayInSlot(numSlot)};
}

} // namespace meldhaven
