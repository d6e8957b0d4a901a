// The date and time fields of a new scheduled game, which refuse a start that has passed.
#pragma once

#include "lobby/schedule/datewheel_popup.h"
#include "lobby/schedule/game_time.h"

namespace meldhaven {

class StartTimeForm : public Component {
public:
    StartTimeForm(Scene& scene, std::function<void(const QString&)> show_error);

    /// Proposes the next quarter of an hour.
    void set_default_datetime();
    /// Brings `selected_date_utc` up to date with the fields.
    void set_utc_date();

    QDateTime selected_date_utc;
    SceneObject& DatePicker = find("DatePicker");

private:
    void show_date_picker();
    void update_date();
    void check_hours();
    void check_minutes();
    void take_time(QTime time);
    bool has_passed(const WallTime& wall) const;
    void update_date_text();
    void update_time_dropdowns();

    DatewheelPopup Calendar{scene()};
    DatewheelPopupInit calendar_init_{scene(), Calendar};
    Widget& DateText = find<Widget>("DateText");
    Widget& SelectHours = find<Widget>("SelectHours");
    Widget& SelectMinutes = find<Widget>("SelectMinutes");
    Widget& SelectAMPM = find<Widget>("SelectAMPM");
    const std::function<void(const QString&)> show_error_;
    WallTime selected_;
};

} // namespace meldhaven
