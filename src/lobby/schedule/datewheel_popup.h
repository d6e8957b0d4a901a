// The month calendar that a game's date is picked from (DatePicker.qml).
#pragma once

#include "lobby/schedule/calendar_records.h"
#include "platform/scene/controller.h"

#include <map>

namespace meldhaven {

class DatewheelPopup : public Component {
public:
    using Events = std::vector<EventObj>;
    using TimeCallback = std::function<void(TimeObj)>;
    using EventsCallback = std::function<void(TimeObj, const Events&)>;
    using TriggerCallback = std::function<void(const EventObj&)>;

    explicit DatewheelPopup(Scene& scene);

    /// Forgets all events, and shows today's month with today selected.
    void initDatewheel();
    void Set_Picker_Date(int month, int day, int year);
    /// Redraws the days of the shown month, as is needed after a change to `events_list`.
    void refreshCalendar();
    bool checkEventExist(int year, int month, int day) const;

    void setCallback_OnDaySelected(TimeCallback call) { delegate_ondayselected = std::move(call); }
    void setCallback_OnMonthChanged(TimeCallback call) { delegate_onmonthchanged = std::move(call); }
    void setCallback_OnNowday(TimeCallback call) { delegate_onnowday = std::move(call); }
    void setCallback_OnEventSelected(EventsCallback call) { delegate_oneventselected = std::move(call); }
    void setCallback_OnTriggerEvent(TriggerCallback call) { delegate_ontriggerevent = std::move(call); }

    TimeObj currentTime;
    /// A day with events carries a mark. The game itself adds none.
    std::map<QDate, Events> events_list;
    /// The calendar only keeps these two, for whoever adds events to raise.
    EventsCallback delegate_oneventselected;
    TriggerCallback delegate_ontriggerevent;

private:
    static constexpr int max_day_slots = 38;

    void move_by_months(int months);
    void move_by_years(int years);
    void evtListener_DaySelected(int numSlot);
    void evtListener_GoToNowday();
    void select(QDate date);
    void report_to(const TimeCallback& callback) const;

    void setCurrentTime() { currentTime = time_of(today()); }
    TimeObj time_of(QDate date) const;
    QDate today() const;

    void updateCalendar();
    void populateAllSlot();
    void markSelectionDay(int day);
    void unmarkSelctionDay(int day);
    void setLabelDayOfWeek();
    void disable_passed_days();
    void circle_today();

    /// Gives a day of the shown month the event look or the normal one.
    void draw_day(int day);
    void disableAllSlot();
    void disableSlot(int numSlot);
    void setNormalSlot(int numSlot);
    void setEventSlot(int numSlot);
    void changeTextSlot(int numSlot, const QString& text) { slot(numSlot).set_text(text); }
    int getDayInSlot(int numSlot) const { return slot(numSlot).text().toInt(); }
    Widget& slot(int numSlot) const { return *slots_.at(static_cast<std::size_t>(numSlot - 1)); }

    SceneObject& grid = find("Calendar/grid");
    Widget& label_year = find<Widget>("label_year");
    Widget& label_month = find<Widget>("label_month");
    Widget& label_dayOfWeek = find<Widget>("label_dayOfWeek");
    Widget& label_dayNumber = find<Widget>("label_dayNumber");
    const bool startWeekFromSunday = grid.property("startWeekFromSunday").toBool();
    std::vector<Widget*> slots_;

    TimeCallback delegate_ondayselected;
    TimeCallback delegate_onmonthchanged;
    TimeCallback delegate_onnowday;
};

/// Starts a calendar, and logs the events that it triggers.
class DatewheelPopupInit : public Component {
public:
    DatewheelPopupInit(Scene& scene, DatewheelPopup& calendar);

private:
    void Notify(const EventObj& evnt) const { log(evnt.print()); }
};

} // namespace meldhaven
