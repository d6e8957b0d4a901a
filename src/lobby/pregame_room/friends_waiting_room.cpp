/*
 * Keeps a waiting room current by polling until its game starts. on_start reads the stored rules
 * and the user id, check_game_code picks the way in, and a way in that succeeds fills room_ before
 * it starts poll_, since check-ins send the ids kept there. Replies go to handle_response, which
 * settles the user's own seat first and then brings the players, the footer and the chat up to
 * date. The seat actions and the chat are built on the same room_, so they see what the latest
 * reply left in it. game_started ends the wait, reached from a reply's status or after a start
 * request.
 */
#include "lobby/pregame_room/friends_waiting_room.h"

#include "foundation/game_code.h"
#include "foundation/player_list.h"
#include "foundation/seat_records.h"
#include "lobby/table_rules.h"
#include "lobby/waiting/failure_texts.h"
#include "platform/device.h"
#include "platform/packages.h"
#include "ui/account.h"
#include "ui/bands.h"
#include "ui/return_scene.h"
#include "ui/rule_settings.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Compared with "s" of a check-in reply, and acted on only when the room is full.
constexpr int game_started_status = 1;
// Runs for a matched game only. With the notice after it, the user is back at the tables 28
// seconds after entering.
constexpr auto give_up_time = 25s;
constexpr auto give_up_notice_time = 3s;
constexpr QStringView waiting_footer = u"Waiting for players...";

// The refused text also serves for a reply that reports no failure but lacks a usable game id or
// code.
constexpr FailureTexts new_game_failures{
    .transport = u"Could not connect to server. Please check your connection or try again later...",
    .refused = failure::server_error,
    .particular = {{{3, u"Ooops, there's a new version. Please update and try again..."},
                    {4, u"Sorry, we're down for maintenance. Please try again later..."}}},
};
constexpr FailureTexts join_failures{
    .transport = failure::no_connection,
    .refused = failure::went_wrong,
    .particular = {{{2, u"Sorry this table is full, please try a different game code..."},
                    {3, failure::please_update}}},
};
constexpr FailureTexts start_failures{
    .transport = failure::try_again,
    .refused = u"Server error. \nPlease try again later...",
};

// One row of measures for a screen shape. size_objects indexes layouts with screen_band, so the
// rows must stay in the order of the bands.
struct Layout {
    QStringView log_line;
    QSizeF panel;
    double player_y;
    double partner_y;
    /// The left opponent's position mirrors it.
    QPointF right_opponent;
    double seat_scale;
    int title_font;
    double header_y;
    int header_font;
    /// Of a private game's code; a scheduled game's is longer and has an x of its own.
    QPointF code;
    int code_font;
    double footer_y;
    int footer_font;
    QSizeF footer_size;
    double play_y;
};

// clang-format off
constexpr std::array<Layout, 4> layouts{{
    {u"Super thin...",   {475, 800}, -170, 55, {140, -40}, 1,    38, 240, 32, {40, 162}, 60, -325, 32, {350, 30}, -330},
    {u"Normal Verticle", {550, 800}, -160, 45, {155, -50}, 1,    40, 240, 32, {40, 162}, 64, -325, 32, {350, 30}, -330},
    {u"Middle",          {600, 825}, -160, 45, {155, -50}, 1,    40, 240, 36, {40, 162}, 64, -325, 36, {450, 30}, -330},
    {u"Horzontal",       {725, 850}, -160, 55, {200, -50}, 1.25, 42, 260, 36, {42, 182}, 64, -340, 36, {450, 30}, -350},
}};
// clang-format on
constexpr double scheduled_code_x = 22;

// Listed in the order of the local seats: user, left opponent, partner, right opponent. A right
// opponent at {140, -40} puts the left one at {-140, -40}.
PerSeat<QPointF> seat_positions(const Layout& layout) {
    const QPointF right = layout.right_opponent;
    return {{{{0, layout.player_y}, {-right.x(), right.y()}, {0, layout.partner_y}, right}}};
}

} // namespace

FriendsWaitingRoom::FriendsWaitingRoom(Scene& scene) : PanelScreen(scene) {
    bind("Click_Play", [this] { Click_Play(); });
    // Reads game_code when tapped, not when bound: at this point the code is still empty.
    bind("share", [this] { platform().share_sheet.share(u"Pinochle Game Code"_s, game_code); });
    bind("Profile_Click", [this] { Profile_Click(); });
    bind_exit("Click_Settings", u"Options"_s);
}

// The rules come first, because check_login can go straight on to new_game_code, which sends
// rules_.
void FriendsWaitingRoom::on_start() {
    load_settings();
    check_login();
}

void FriendsWaitingRoom::load_settings() {
    // The inner read only finds out which deck is stored. That deck's usual rules then fill the
    // gaps in the outer read, which gives the result.
    rules_ = stored_rules(prefs(), usual_rules(stored_rules(prefs()).double_deck));
    platform().device.keep_awake(true);
}

// Without a stored user id nothing is requested, as the ways into a room all send it.
void FriendsWaitingRoom::check_login() {
    if (!prefs().has("User_ID")) {
        load_scene(u"Menu"_s);
        return;
    }
    // Set before check_game_code, whose routines put it into their payloads.
    room_.user_id = prefs().get_int("User_ID");
    check_game_code();
    // The friends and blocked lists are not needed to enter; game_started uses them to mark the
    // players.
    known_.fetch(room_.user_id);
}

void FriendsWaitingRoom::size_objects() {
    const Layout& layout = layouts[screen_band(aspect())];
    log(layout.log_line.toString());
    size_main_panel(layout.panel);
    panels_.place(seat_positions(layout), layout.seat_scale);
    TitleText.set_font_size(layout.title_font);
    HeaderText.set_anchored_position({0, layout.header_y});
    HeaderText.set_font_size(layout.header_font);
    // Only x depends on the kind of code. In the "Middle" row a private code sits at {40, 162} and
    // a scheduled one at {22, 162}.
    GameCodeDisplay.set_anchored_position(
        {game_code.size() == scheduled_code_length ? scheduled_code_x : layout.code.x(), layout.code.y()});
    GameCode.set_font_size(layout.code_font);
    FooterText.set_anchored_position({0, layout.footer_y});
    FooterText.set_font_size(layout.footer_font);
    FooterText.set_size(layout.footer_size);
    PlayButton.set_anchored_position({0, layout.play_y});
}

// An open player panel takes the key first, so that the first press closes the panel and does not
// leave the room.
void FriendsWaitingRoom::on_back_key() {
    if (actions_.info.shown()) {
        actions_.info.hide();
    } else {
        top_menu_.back_key();
    }
}

void FriendsWaitingRoom::show_error(const QString& text) {
    // Stopped first, so that no further check-ins redraw the room behind the error.
    poll_.stop();
    PanelScreen::show_error(text);
}

// The presence of "game_id" decides before any code is looked at, so a matched game wins over a
// stored "game_code". Among codes, the length alone tells a scheduled game from a private one.
void FriendsWaitingRoom::check_game_code() {
    game_code = prefs().get_string("game_code");
    room_.friends_match = !prefs().has("game_id");
    chat_.GameLogButton.set_shown(room_.friends_match);
    if (!room_.friends_match) {
        wait_for_matched_game();
    } else if (!prefs().has("game_code")) {
        start(new_game_code());
    } else if (game_code.size() == scheduled_code_length) {
        ShareButton.hide();
        start(join_scheduled_game());
    } else if (game_code.size() == private_code_length) {
        start(join_game());
    }
}

void FriendsWaitingRoom::wait_for_matched_game() {
    room_.game_id = prefs().get_int("game_id");
    // A stored seat that is out of range becomes the first one for now; the first valid check-in
    // reply replaces it with the seat in "m".
    room_.my_position = server_seat(prefs().get_int("my_position")).value_or(ServerSeat::first);
    HeaderText.set_text(welcome());
    GameCodeDisplay.hide();
    start(poll_.Check_In());
    play(Sound::MatchSound);
    start(Count_Down_Giveup());
}

Routine FriendsWaitingRoom::Count_Down_Giveup() {
    co_await wait(give_up_time);
    // Polling goes on during the notice. The flag makes update_footer return early, which would
    // otherwise write its own text over "Player Disconnected...".
    gave_up_ = true;
    StartingText.hide();
    HeaderText.set_text(u"Timeout"_s);
    FooterText.set_text(u"Player Disconnected..."_s);
    co_await wait(give_up_notice_time);
    load_scene(u"TableWaitingRoom"_s);
}

Routine FriendsWaitingRoom::new_game_code() {
    Payload payload = Payload().add("version", Common::Get_Version()).add("user_id", room_.user_id);
    add_rules(payload, rules_);
    const Reply reply = co_await web().send(u"new_game.php"_s, payload);
    if (const std::optional<QString> failure = new_game_failures.of(reply)) {
        show_error(*failure);
        co_return;
    }
    // The reply is not asked for a seat: whoever creates a game sits first, which later makes this
    // user the host in hosts_friends.
    const auto game = GameSeat::from_numbers(reply.number("game_id"), seat_number(ServerSeat::first));
    game_code = reply.data("game_code");
    if (!game || game_code.isEmpty()) {
        show_error(new_game_failures.refused.toString());
        co_return;
    }
    // Stored at once, so that coming back from the profile joins this game instead of creating another.
    prefs().set_string("game_code", game_code);
    prefs().save();
    FooterText.set_text(waiting_footer.toString());
    enter_room(*game, u"Give this code to your friends to join:"_s);
}

Routine FriendsWaitingRoom::join_game() {
    return join_by_code(u"join_game.php"_s);
}

Routine FriendsWaitingRoom::join_scheduled_game() {
    prefs().remove("NGD");
    return join_by_code(u"join_scheduled_game.php"_s);
}

// Shared by both kinds of code, which differ in the endpoint. The endpoint is taken by value
// because a routine can still be suspended after its caller's string is gone.
Routine FriendsWaitingRoom::join_by_code(QString endpoint) {
    // An unsendable code is turned down here, with the same text as a refusal by the service and
    // without a request.
    if (!is_sendable(game_code)) {
        show_error(join_failures.refused.toString());
        co_return;
    }
    const Payload payload = Payload()
                                .add("version", Common::Get_Version())
                                .add("game_code", game_code)
                                .add("user_id", room_.user_id);
    const Reply reply = co_await web().send(endpoint, payload);
    if (const std::optional<QString> failure = join_failures.of(reply)) {
        show_error(*failure);
    } else if (const auto game = GameSeat::from_numbers(reply.number("game_id"), reply.number("position"))) {
        enter_room(*game, welcome());
    } else {
        show_error(join_failures.refused.toString());
    }
}

// The ids must be in room_ before Check_In starts, because check_in_payload reads them. Sizing
// comes last, since the x of the code depends on the length of game_code, which a new game learns
// only from its reply.
void FriendsWaitingRoom::enter_room(GameSeat game, const QString& header) {
    room_.game_id = game.game_id;
    room_.my_position = game.my_position;
    HeaderText.set_text(header);
    StartingText.hide();
    GameCode.set_text(game_code);
    start(poll_.Check_In());
    size_objects();
}

QString FriendsWaitingRoom::welcome() const {
    return u"Welcome %1!"_s.arg(stored_player_name(prefs()));
}

// Called while poll_ is being constructed, when chat_ and panels_ do not exist yet. It must
// therefore do no more than capture this; the lambdas reach the members once the room is complete.
CheckInPoll::Room FriendsWaitingRoom::check_in_terms() {
    return {
        .endpoint = u"pregame_check_in.php"_s,
        .pause = 1s,
        .usual_interval = 0.45,
        .payload = [this] { return check_in_payload(); },
        .handle_response = [this](const Reply& reply) { handle_response(reply); },
        .show_error = [this](const QString& text) { show_error(text); },
    };
}

Payload FriendsWaitingRoom::check_in_payload() const {
    Payload payload = Payload().add("g", room_.game_id).add("u", room_.user_id);
    // Only a friends' game tells the service the last message shown.
    if (room_.friends_match) {
        payload.add("m", chat_.last_mid());
    }
    return payload;
}

void FriendsWaitingRoom::handle_response(const Reply& reply) {
    const int status = reply.number("s");
    const std::optional<ServerSeat> my_position = server_seat(reply.number("m"));
    if (!my_position) {
        show_error(failure::server_error.toString());
        return;
    }
    // Must precede update_players, which turns server seats into local ones relative to this seat.
    // It is taken from every valid reply because the host can move players while they wait.
    room_.my_position = *my_position;
    update_players(reply.data("ps"));
    update_footer();
    // Nobody presses the play button in a matched game, so a full room starts itself.
    if (room_.is_full() && !room_.friends_match) {
        Click_Play();
    }
    // This is how the guests of a private game get to the table: the host's start request changes
    // the status, and their next check-in brings it.
    if (room_.is_full() && status == game_started_status) {
        game_started();
    }
    // Comes after update_players, because the chat looks up the speaker's name and seat in room_.
    chat_.receive(reply.data("chat"));
}

void FriendsWaitingRoom::update_players(const QString& list) {
    room_.Players = read_player_list(list, PlayerList::seats);
    for (PlayerClass& player : room_.Players) {
        const std::optional<ServerSeat> seat = server_seat(player.server_table_position);
        if (seat) {
            player.local_position = seat_number(to_local(*seat, room_.my_position));
        }
        // A reply that lists nobody in the first seat leaves the earlier host name in place.
        if (seat == ServerSeat::first) {
            host = player.display_name;
        }
    }
    panels_.display_players(room_);
}

void FriendsWaitingRoom::update_footer() {
    if (gave_up_) {
        return;
    }
    // The button and the footer exclude each other. With three players everyone sees the waiting
    // text; with four, the host sees the button and a guest reads whom the room is waiting for. A
    // full matched room keeps its text, as it starts by itself.
    const bool may_start = room_.is_full() && room_.hosts_friends();
    PlayButton.set_shown(may_start);
    FooterText.set_shown(!may_start);
    if (!room_.is_full()) {
        FooterText.set_text(waiting_footer.toString());
    } else if (room_.friends_match && !may_start) {
        FooterText.set_text(u"Waiting for %1 to start..."_s.arg(host));
    }
}

void FriendsWaitingRoom::Click_Play() {
    click();
    // Otherwise a check-in that reports the start while the request is under way would call
    // game_started as well.
    poll_.stop();
    start(StartGame());
}

Routine FriendsWaitingRoom::StartGame() {
    const Payload payload = Payload().add("game_id", room_.game_id);
    const Reply reply = co_await web().send(u"start_game.php"_s, payload);
    if (const std::optional<QString> failure = start_failures.of(reply)) {
        show_error(*failure);
    } else {
        // Called directly, since the stopped poll can no longer report the new status.
        game_started();
    }
}

void FriendsWaitingRoom::game_started() {
    // Still running when a reply's status led here, though already stopped after a start request.
    poll_.stop();
    // The marks must be set before write_seat_records turns the players into the stored text.
    for (PlayerClass& player : room_.Players) {
        player.is_friend = known_.friends_list.contains(player.user_id);
        player.is_blocked = known_.blocked_list.contains(player.user_id);
    }
    prefs().set_int("game_id", room_.game_id);
    prefs().set_int("my_position", seat_number(room_.my_position));
    prefs().set_string("Players", write_seat_records(room_.Players));
    prefs().set_float("polling_interval", poll_.polling_interval());
    // The table takes over from these stored values, so they are saved before the scene changes.
    prefs().save();
    load_scene(u"OnlineGame"_s);
}

void FriendsWaitingRoom::Profile_Click() {
    click();
    store_return_scene(prefs(), u"PregameWaitingRoom"_s);
    load_scene(u"Profile"_s);
}

} // namespace meldhaven
