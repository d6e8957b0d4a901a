/*
 * Draws one month into a fixed row of numbered slots and keeps the selected day in currentTime,
 * which the drawing and the callbacks read. A change of date goes through time_of and
 * updateCalendar, which blanks the slots, refills them, marks the selection and bars the days gone
 * by. A tap within the month repaints only the old and the new day. The user's actions then report
 * currentTime through a callback, if one is set.
 */
#include "lobby/schedule/datewheel_popup.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// Empty for a number that is no month's.
QString getMonthStringFromNumber(int month_number) {
    // The C locale keeps the names English whatever the device's language.
    return QLocale::c().monthName(month_number);
}

QString getDayOfWeek(int year, int month, int day) {
    return QLocale::c().dayName(QDate(year, month, day).dayOfWeek());
}

/// Monday is 0.
int getIndexOfFirstSlotInMonth(int year, int month) {
    // Qt numbers Monday 1 to Sunday 7, so a month that starts on a Saturday gives 6 - 1 = 5.
    return QDate(year, month, 1).dayOfWeek() - Qt::Monday;
}

QDate first_of_month(QDate date) {
    return {date.year(), date.month(), 1};
}

} // namespace

DatewheelPopup::DatewheelPopup(Scene& scene) : Component(scene) {
    // 38 slots cover the worst case: a 31-day month that starts on a Sunday, with
    // startWeekFromSunday set, has offset 6 + 1 = 7 and puts day 31 in slot 38.
    for (int numSlot = 1; numSlot <= max_day_slots; ++numSlot) {
        slots_.push_back(&grid.find<Widget>(u"Slot_%1"_s.arg(numSlot)));
    }
    bind("evtListener_NextMonth", [this] { move_by_months(1); });
    bind("evtListener_PreviousMonth", [this] { move_by_months(-1); });
    bind("evtListener_NextYear", [this] { move_by_years(1); });
    bind("evtListener_PreviousYear", [this] { move_by_years(-1); });
    bind("evtListener_DaySelected", [this](int numSlot) { evtListener_DaySelected(numSlot); });
    bind("evtListener_GoToNowday", [this] { evtListener_GoToNowday(); });
}

void DatewheelPopup::initDatewheel() {
    events_list.clear();
    setCurrentTime();
    updateCalendar();
}

// Takes month, day, year, while QDate wants year, month, day. No callback runs, since select only
// redraws.
void DatewheelPopup::Set_Picker_Date(int month, int day, int year) {
    log(u"Setting date to %1/%2/%3"_s.arg(month).arg(day).arg(year));
    select({year, month, day});
}

void DatewheelPopup::refreshCalendar() {
    populateAllSlot();
    markSelectionDay(currentTime.day);
}

// A day whose list has been emptied counts as having no events, even though its key is still in
// the map.
bool DatewheelPopup::checkEventExist(int year, int month, int day) const {
    const auto found = events_list.find({year, month, day});
    return found != events_list.end() && !found->second.empty();
}

// Steps from the 1st, so that a short month cannot shift the day. Today's month opens on today: if
// today is 20 March, going forward from 11 February reaches 1 March and selects the 20th.
void DatewheelPopup::move_by_months(int months) {
    const QDate first = first_of_month(currentTime.date()).addMonths(months);
    select(first == first_of_month(today()) ? today() : first);
    report_to(delegate_onmonthchanged);
}

// Selects the 1st even when it lands in today's month, unlike move_by_months.
void DatewheelPopup::move_by_years(int years) {
    select(first_of_month(currentTime.date()).addYears(years));
    report_to(delegate_onmonthchanged);
}

void DatewheelPopup::evtListener_DaySelected(int numSlot) {
    // Has to come before currentTime changes, as it needs the old day. It also enables that slot
    // again, which markSelectionDay corrects for a day gone by.
    unmarkSelctionDay(currentTime.day);
    // The day is read back from the slot's text: with offset 5, slot 15 shows "10" and selects the
    // 10th.
    currentTime = time_of({currentTime.year, currentTime.month, getDayInSlot(numSlot)});
    markSelectionDay(currentTime.day);
    report_to(delegate_ondayselected);
}

void DatewheelPopup::evtListener_GoToNowday() {
    setCurrentTime();
    updateCalendar();
    report_to(delegate_onnowday);
}

void DatewheelPopup::select(QDate date) {
    currentTime = time_of(date);
    updateCalendar();
}

void DatewheelPopup::report_to(const TimeCallback& callback) const {
    if (callback) {
        callback(currentTime);
    }
}

TimeObj DatewheelPopup::time_of(QDate date) const {
    return {
        .year = date.year(),
        .month = date.month(),
        .day = date.day(),
        .totalDays = date.daysInMonth(),
        .dayOfWeek = getDayOfWeek(date.year(), date.month(), date.day()),
        .dayOffset = getIndexOfFirstSlotInMonth(date.year(), date.month()) + (startWeekFromSunday ? 1 : 0),
    };
}

QDate DatewheelPopup::today() const {
    return platform().clock.local_now().date();
}

void DatewheelPopup::updateCalendar() {
    refreshCalendar();
    label_year.set_number(currentTime.year);
    label_month.set_text(getMonthStringFromNumber(currentTime.month));
    circle_today();
}

void DatewheelPopup::populateAllSlot() {
    grid.set("dayOffset", currentTime.dayOffset);
    // Blanks everything first, so that slots outside the month stay empty and disabled; draw_day
    // then enables the month's own slots.
    disableAllSlot();
    for (int day = 1; day <= currentTime.totalDays; ++day) {
        changeTextSlot(day + currentTime.dayOffset, QString::number(day));
        draw_day(day);
    }
}

void DatewheelPopup::markSelectionDay(int day) {
    log(u"markSelectionDay %1"_s.arg(day));
    slot(day + currentTime.dayOffset).set("selected", true);
    setLabelDayOfWeek();
    // Comes after the drawing, because setNormalSlot enables each slot it touches. A selected day
    // in the past stays marked but disabled.
    disable_passed_days();
}

void DatewheelPopup::unmarkSelctionDay(int day) {
    draw_day(day);
}

void DatewheelPopup::setLabelDayOfWeek() {
    label_dayOfWeek.set_text(currentTime.dayOfWeek);
    label_dayNumber.set_number(currentTime.day);
}

void DatewheelPopup::disable_passed_days() {
    const QDate first_open_day = today();
    for (int day = 1; day <= currentTime.totalDays; ++day) {
        // The comparison is strict, so today itself can still be picked.
        if (QDate(currentTime.year, currentTime.month, day) < first_open_day) {
            slot(day + currentTime.dayOffset).setEnabled(false);
        }
    }
}

void DatewheelPopup::circle_today() {
    const QDate now = today();
    const bool in_view = first_of_month(now) == first_of_month(currentTime.date());
    // Slots count from 1, so 0 circles none. On the 20th with offset 5 the circle goes to slot 25.
    const int currentDaySlot = in_view ? now.day() + currentTime.dayOffset : 0;
    grid.set("currentDaySlot", currentDaySlot);
    if (in_view) {
        log(u"Circling today Slot_%1 day: %2"_s.arg(currentDaySlot).arg(now.day()));
    }
}

void DatewheelPopup::draw_day(int day) {
    if (checkEventExist(currentTime.year, currentTime.month, day)) {
        setEventSlot(day + currentTime.dayOffset);
    } else {
        setNormalSlot(day + currentTime.dayOffset);
    }
}

void DatewheelPopup::disableAllSlot() {
    for (int numSlot = 1; numSlot <= max_day_slots; ++numSlot) {
        disableSlot(numSlot);
    }
}

void DatewheelPopup::disableSlot(int numSlot) {
    setNormalSlot(numSlot);
    // Has to follow setNormalSlot, which enables the slot.
    slot(numSlot).setEnabled(false);
    changeTextSlot(numSlot, {});
}

void DatewheelPopup::setNormalSlot(int numSlot) {
    slot(numSlot).setEnabled(true);
    slot(numSlot).set("selected", false);
    slot(numSlot).set("hasEvent", false);
}

void DatewheelPopup::setEventSlot(int numSlot) {
    setNormalSlot(numSlot);
    slot(numSlot).set("hasEvent", true);
}

// The callback captures this, so this object must outlive any call the calendar makes to it.
// Events added before this point are lost, since initDatewheel clears them.
DatewheelPopupInit::DatewheelPopupInit(Scene& scene, DatewheelPopup& calendar) : Component(scene) {
    calendar.setCallback_OnTriggerEvent([this](const EventObj& evnt) { Notify(evnt); });
    calendar.initDatewheel();
}

} // namespace meldhaven
