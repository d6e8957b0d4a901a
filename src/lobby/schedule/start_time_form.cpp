/*
 * Keeps the chosen start in selected_, as a local date and time, and lets the calendar and the
 * three lists change it. A change is first tested against the clock, and a start that has passed
 * is refused or gives way to the default. selected_date_utc is written only by set_utc_date, which
 * edits of the fields do not call unless they fall back to the default, so call it before reading
 * that value.
 */
#include "lobby/schedule/start_time_form.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int hours_on_dial = 12;

} // namespace

StartTimeForm::StartTimeForm(Scene& scene, std::function<void(const QString&)> show_error)
    : Component(scene), show_error_(std::move(show_error)) {
    bind("show_date_picker", [this] { show_date_picker(); });
    bind("update_date", [this] { update_date(); });
    bind("check_hours", [this] { check_hours(); });
    bind("check_minutes", [this] { check_minutes(); });
}

void StartTimeForm::set_default_datetime() {
    selected_ = next_quarter_hour(platform().clock.local_now());
    update_date_text();
    update_time_dropdowns();
    set_utc_date();
}

void StartTimeForm::set_utc_date() {
    selected_date_utc = to_universal(selected_, platform().clock.local_now());
}

void StartTimeForm::show_date_picker() {
    DatePicker.show();
    Calendar.Set_Picker_Date(selected_.date.month(), selected_.date.day(), selected_.date.year());
}

void StartTimeForm::update_date() {
    DatePicker.hide();
    const QDate date = Calendar.currentTime.date();
    // With 23:59 as the time, this turns away earlier days but lets today through until its last
    // minute.
    if (has_passed({date, QTime(23, 59)})) {
        return;
    }
    selected_.date = date;
    // Today can be picked with a time that is already over: at 15:05, a start of 14:00 gives way
    // to the next quarter of an hour.
    if (has_passed(selected_)) {
        set_default_datetime();
    }
    update_date_text();
}

void StartTimeForm::check_hours() {
    // The list runs from 1 to 12 o'clock, and 12 begins its half of the day.
    const int dial_hour = (SelectHours.value().toInt() + 1) % hours_on_dial;
    // Entry 2 with PM gives 3 + 12 = 15. Entry 11, twelve o'clock, gives 12 with PM and 0 with AM.
    take_time({dial_hour + SelectAMPM.value().toInt() * hours_on_dial, selected_.time.minute()});
}

void StartTimeForm::check_minutes() {
    take_time({selected_.time.hour(), SelectMinutes.value().toInt() * quarter_hour});
}

// Whichever field of the start is changed, the whole start must lie ahead, also when the form has stayed open
// past the time that it held.
void StartTimeForm::take_time(QTime time) {
    if (has_passed({selected_.date, time})) {
        show_error_(u"Can't select time in the past..."_s);
        // Also brings the lists back in step with selected_, which the refused pick did not
        // change.
        set_default_datetime();
    } else {
        selected_.time = time;
    }
}

bool StartTimeForm::has_passed(const WallTime& wall) const {
    const QDateTime now = platform().clock.local_now();
    return wall.date < now.date() || (wall.date == now.date() && wall.time <= now.time());
}

void StartTimeForm::update_date_text() {
    DateText.set_text(QLocale::c().toString(selected_.date, u"dddd MM/dd/yyyy"));
}

// Reverses check_hours: 15 gives entry 26 % 12 = 2 with PM, and midnight gives entry 11 with AM.
// Adding 11 where 1 could be subtracted keeps midnight from going negative.
void StartTimeForm::update_time_dropdowns() {
    const int hour = selected_.time.hour();
    SelectHours.fill((hour + hours_on_dial - 1) % hours_on_dial);
    SelectAMPM.fill(hour / hours_on_dial);
    SelectMinutes.fill(selected_.time.minute() / quarter_hour);
}

} // namespace meldhaven
