/*
 * Runs the form that schedules a game, joining three sub-forms for start time, rules and invitees.
 * Once the user is known to be logged in, the defaults are set and the friends are loaded. Sending
 * checks the invitees, builds one payload from all the parts and posts it; success leads to the
 * Schedule scene, while errors appear in a panel and leave the form as filled in.
 */
#include "lobby/schedule/new_scheduled_game.h"

#include "lobby/table_rules.h"
#include "ui/bands.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr double form_height = 890;
constexpr std::array<BoardLayout, 4> layouts{{
    {1, form_height, -15},
    {1.05, form_height, -25},
    {1.05, form_height, -25},
    {1.1, form_height, 0},
}};

// Entries of the repeat choice, whose index is what the service is sent.
constexpr int no_repeat = 0;
constexpr int weekly = 2;

constexpr int slot_taken_code = 2;

} // namespace

NewScheduledGame::NewScheduledGame(Scene& scene) : BoardScreen(scene, "MainCanvas") {
    bind("check_recurrance", [this](bool repeats) { check_recurrance(repeats); });
    bind("send_scheduled_game", [this] { send_scheduled_game(); });
    bind("cancel", [this] { open_menu(); });
}

void NewScheduledGame::size_objects() {
    log_band();
    // layouts needs one entry for each band, in the order of screen_band's numbers.
    place_board(layouts[screen_band(aspect())]);
}

// The back key closes an open date picker first, and only a further press leaves the form.
void NewScheduledGame::on_back_key() {
    if (start_time_.DatePicker.shown()) {
        start_time_.DatePicker.hide();
    } else {
        open_menu();
    }
}

void NewScheduledGame::on_logged_in() {
    start_time_.set_default_datetime();
    if (prefs().get_int("doubleDeck") == 1) {
        rules_.default_double_deck_settings();
    } else {
        rules_.default_single_deck_settings();
    }
    invites_.load_friends(user_id);
}

void NewScheduledGame::check_recurrance(bool repeats) {
    Recurrance.setEnabled(repeats);
    if (!repeats) {
        Recurrance.set_value(no_repeat);
    } else if (Recurrance.value() == no_repeat) {
        Recurrance.set_value(weekly);
    }
}

void NewScheduledGame::send_scheduled_game() {
    // At least one friend is needed before anything is sent.
    if (invites_.empty()) {
        show_error(u"You must select at least one or more friends to invite..."_s);
    } else {
        start(Send_Scheduled_Game());
    }
}

Routine NewScheduledGame::Send_Scheduled_Game() {
    // Has to run before game_payload, which reads selected_date_utc.
    start_time_.set_utc_date();
    const Payload payload = game_payload();
    const Reply reply = co_await web().send(u"send_scheduled_game.php"_s, payload);
    if (reply.failed) {
        show_error(u"Please check your connection or try again later..."_s);
    } else if (reply.error() == slot_taken_code) {
        show_error(u"You already have a game scheduled for this time slot..."_s);
    } else if (reply.error() > 0) {
        show_error(u"Sorry, An error occurred processing your request..."_s);
    } else {
        load_scene(u"Schedule"_s);
    }
}

Payload NewScheduledGame::game_payload() const {
    const QDateTime& when = start_time_.selected_date_utc;
    Payload payload;
    // The count is the three places plus the host, so 4, however many friends were chosen.
    payload.add("user_id", user_id)
        .add("player_count", invitee_count + 1)
        .add("month", when.date().month())
        .add("day", when.date().day())
        .add("year", when.date().year())
        .add("hour", when.time().hour())
        .add("minute", when.time().minute());
    add_rules(payload, rules_.rules());
    // Empty places are sent too, as -1: with only the second filled, friend1 and friend3 are -1
    // and friend2 holds the id.
    for (int slot = 1; const int friend_id : invites_.selected_friends()) {
        payload.add(u"friend%1"_s.arg(slot++), friend_id);
    }
    return payload.add("repeat", Recurrance.value().toInt());
}

void NewScheduledGame::show_error(const QString& msg) {
    ErrorText.set_text(msg);
    ErrorPanel.show();
}

} // namespace meldhaven
