/*
 * Takes a seat in the waiting line of a public table and waits until the service forms a game.
 * Enter_Table must succeed before poll_ begins its check-ins, whose replies come to
 * handle_response. They either refresh the waiting players or end in game_formed, which stores the
 * game in the preferences and moves on to the pregame room. Errors shown through show_error stop
 * the polling, and a refused session leads back to the login.
 */
#include "lobby/table_waiting_room/table_waiting_room.h"

#include "foundation/game_code.h"
#include "foundation/public_tables.h"
#include "lobby/waiting/failure_texts.h"
#include "lobby/waiting/game_seat.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "ui/bands.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int outdated_app_code = 3;
constexpr int session_refused_code = 4;
// Only the outdated app has a text of its own here. A refused session is picked out by its code in
// Enter_Table.
constexpr FailureTexts entry_failures{
    .transport = failure::no_connection,
    .refused = failure::went_wrong,
    .particular = {{{outdated_app_code, failure::please_update}}},
};
constexpr auto store_page_delay = 750ms;

constexpr int still_waiting_status = 1;
constexpr int game_formed_status = 2;

struct Layout {
    double list_scale;
    double list_left;
    QSizeF panel;
    int title_font;
    QPointF header;
    int header_font;
    QPointF count;
    int count_font;
    QSizeF count_size;
};

// Indexed by the number from screen_band, so the order of the entries matters.
constexpr std::array<Layout, 4> layouts{{
    {1, -35, {475, 800}, 38, {0, 245}, 29, {0, 185}, 28, {350, 30}},
    {1, 20, {550, 800}, 40, {0, 240}, 30, {0, 180}, 28, {350, 30}},
    {1.2, 25, {600, 825}, 40, {0, 245}, 32, {0, 180}, 30, {450, 30}},
    {1.25, 35, {725, 850}, 42, {0, 260}, 36, {0, 190}, 32, {450, 30}},
}};

} // namespace

// The table is read once and stays the same for the life of the room, so "TB_ID" must be stored
// before the scene loads. Without it the room falls back to the public single-deck table.
TableWaitingRoom::TableWaitingRoom(Scene& scene)
    : PanelScreen(scene), table_id(prefs().get_int("TB_ID", public_single_deck_table)) {
    bind_exit("Select_Table", u"SelectTable"_s);
    bind_exit("Click_Settings", u"Options"_s);
    bind("dismiss_scheduled_game", [this] { reminder_.hide(); });
    bind("Join_Scheduled_Game", [this] { Join_Scheduled_Game(); });
}

// The payload is a function, so its fields are read when it is called and not when these terms are
// put together.
CheckInPoll::Room TableWaitingRoom::check_in_terms() {
    return {
        .endpoint = u"waiting_check_in.php"_s,
        .pause = 2s,
        .usual_interval = 0.5,
        .payload = [this] { return Payload().add("t", table_id).add("u", account_.user_id); },
        .handle_response = [this](const Reply& reply) { handle_response(reply); },
        .show_error = [this](const QString& text) { show_error(text); },
    };
}

void TableWaitingRoom::on_start() {
    // The wait can pass without a touch, and a sleeping device would interrupt the check-ins.
    platform().device.keep_awake(true);
    check_login();
}

void TableWaitingRoom::check_login() {
    // Both are required because entering a table sends the session key along with the user id.
    if (!prefs().has("User_ID") || !prefs().has("SK")) {
        load_scene(u"Login"_s);
        return;
    }
    players_.fetch_known_players();
    start(Enter_Table());
}

void TableWaitingRoom::size_objects() {
    const Layout& layout = layouts[screen_band(aspect())];
    size_main_panel(layout.panel);
    TitleText.set_font_size(layout.title_font);
    HeaderText.set_anchored_position(layout.header);
    HeaderText.set_font_size(layout.header_font);
    WaitingText.set_anchored_position(layout.count);
    WaitingText.set_font_size(layout.count_font);
    WaitingText.set_size(layout.count_size);
    ScrollViewObject.set("leftOffset", layout.list_left);
    ScrollViewContainer.set_scale(layout.list_scale);
}

void TableWaitingRoom::on_back_key() {
    // Whatever else is open, the key leads back to the tables once the record is closed.
    if (players_.info.shown()) {
        players_.info.hide();
    } else {
        load_scene(u"SelectTable"_s);
    }
}

// Stopping comes first, so that no further check-in runs behind the message. The poll reports its
// own errors through here too.
void TableWaitingRoom::show_error(const QString& text) {
    poll_.stop();
    PanelScreen::show_error(text);
}

Routine TableWaitingRoom::Enter_Table() {
    const Payload payload = Payload()
                                .add("version", Common::Get_Version())
                                .add("tb_id", table_id)
                                .add("user_id", account_.user_id)
                                .add("sk", account_.session_key);
    const Reply reply = co_await web().send(u"enter_table.php"_s, payload);
    const std::optional<QString> failure = entry_failures.of(reply);
    if (!failure) {
        start(poll_.Check_In());
    } else if (reply.error() == session_refused_code) {
        log_in_again();
    } else {
        show_error(*failure);
        if (reply.error() == outdated_app_code) {
            // Leaves the request to update on the screen for 750 ms before the store page covers
            // it.
            co_await wait(store_page_delay);
            platform().device.open_url(platform().settings.store_page);
        }
    }
}

// Both entries have to go: this room asks for either of them, but the table list looks only at
// "User_ID" and would otherwise take the user as logged in. They are saved before the login scene
// loads.
void TableWaitingRoom::log_in_again() {
    prefs().remove("SK");
    prefs().remove("User_ID");
    prefs().save();
    load_scene(u"Login"_s);
}

// Any other status changes nothing on the screen.
void TableWaitingRoom::handle_response(const Reply& reply) {
    const int status = reply.number("s");
    if (status == game_formed_status) {
        game_formed(reply);
    } else if (status == still_waiting_status) {
        players_.update_players(reply.data("ps"));
        remind_of_scheduled_game();
    }
}

// The numbers are checked before anything is stored, so a reply without a usable seat leaves the
// preferences untouched and ends in an error.
void TableWaitingRoom::game_formed(const Reply& reply) {
    const auto game = GameSeat::from_numbers(reply.number("game_id"), reply.number("pos"));
    if (!game) {
        show_error(failure::server_error.toString());
        return;
    }
    prefs().set_int("game_id", game->game_id);
    // A public game gets this shared code in place of one of its own, which also overwrites the
    // code of an earlier private game.
    prefs().set_string("game_code", public_game_code.toString());
    prefs().set_int("my_position", seat_number(game->my_position));
    // Hands the pace of this poll on together with the seat.
    prefs().set_float("polling_interval", poll_.polling_interval());
    prefs().save();
    load_scene(u"PregameWaitingRoom"_s);
}

// Runs with each reply that says to keep waiting, so a start that was too far off at first is
// tested again as it comes nearer. Without a stored code there is no reminder, because
// Join_Scheduled_Game would have nothing to join.
void TableWaitingRoom::remind_of_scheduled_game() {
    const std::optional<QDateTime> game_start = parse_service_time(prefs().get_string("NGD"));
    if (game_start && prefs().has("SG_Code")) {
        reminder_.remind_if_soon(*game_start);
    }
}

void TableWaitingRoom::Join_Scheduled_Game() {
    // Stored before the scene changes, the same way as a game joined from the schedule.
    store_game_to_join(prefs(), prefs().get_string("SG_Code"));
    load_scene(u"PregameWaitingRoom"_s);
}

} // namespace meldhaven
