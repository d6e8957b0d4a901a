// Notices that a game cannot go on, and ends it: the pulse, the give-up timer, the fatal end and its dump.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

inline constexpr QStringView something_went_wrong = u"Sorry, game ended. Something went wrong.";

class Watchdog : public TablePart {
public:
    Watchdog(Scene& scene, OnlineGame& game);

    /// Tells the service that this client is still there, until the game is over.
    Routine Second_Pulse();

    void start_give_up_timer() { start(Count_Down_Giveup()); }
    /// A table that gets no event for long enough is given up.
    void saw_event();

    /// The fatal end. Only the first one of a game is shown.
    void show_error(const QString& message);
    /// The fatal end, with a dump of the trail.
    void give_up(const QString& cause, QStringView message = something_went_wrong);

private:
    Routine Send_Second_Pulse();
    void handle_second_pulse(const Reply& reply);
    Routine Count_Down_Giveup();
    QString describe_stall() const;
    void Send_Game_Dump(const QString& cause);

    SceneObject& ErrorPopup = find("ErrorPopup");
    Widget& ErrorText = find<Widget>("ErrorText");

    Seconds second_pulse_interval;
    int second_pulse_errors = 0;
    Seconds give_up_time;
};

} // namespace meldhaven::online
