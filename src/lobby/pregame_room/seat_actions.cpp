/*
 * Turns a tap on a seat into a panel, and a panel's button into a request. Show_Player_Info finds
 * the seat's player in room_ and remembers the target in clicked_player, or in clicked_seat_ for
 * an empty seat. The button handlers work from those two fields alone, so a panel has to be opened
 * through it before they run. Swaps are worked out here as one or two moves and sent together.
 */
#include "lobby/pregame_room/seat_actions.h"

#include "lobby/waiting/failure_texts.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// By user id less one.
constexpr std::array<QStringView, last_robot_id> robot_names{u"Bodley", u"Nixel", u"Odalie"};

constexpr QSizeF host_info_box{400, 550};
constexpr QSizeF guest_info_box{400, 500};

} // namespace

SeatActions::SeatActions(Scene& scene, const RoomState& room, const RoomSeats& panels,
                         std::function<void(const QString&)> show_error)
    : Component(scene), room_(room), panels_(panels), show_error_(std::move(show_error)) {
    // value() throws for a number that is no local seat, so the scene must pass a valid one.
    bind("Show_Player_Info", [this](int seat) { Show_Player_Info(local_seat(seat).value()); });
    bind("Close_Player_Info", [this] { Close_Player_Info(); });
    bind("Add_Bot", [this] { Add_Bot(); });
    bind("Close_Add_Bot", [this] { close(AddBotPanel); });
    bind("Remove_Bot", [this] { Remove_Bot(); });
    bind("Close_Remove_Bot", [this] { close(RemoveBotPanel); });
    bind("Set_Partner", [this] { Set_Partner(); });
    bind("Set_Opponent", [this] { Set_Opponent(); });
}

void SeatActions::Show_Player_Info(LocalSeat seat) {
    const PlayerClass* player = room_.player_at(seat);
    if (!player) {
        // Before the first reply there is no telling whose room it is.
        if (room_.hosts_friends() && !room_.Players.empty()) {
            Show_Add_Bot(seat);
        }
        return;
    }
    // Keeps the user id and not the seat, so the buttons still act on the same player if a
    // check-in reply moves people while the panel is open.
    clicked_player = player->user_id;
    if (player->is_robot()) {
        Show_Remove_Bot(seat);
    } else {
        show_person(*player, seat);
    }
    click();
}

void SeatActions::show_person(const PlayerClass& player, LocalSeat seat) {
    info.show(player, player.user_id);
    // Uses what the seat shows now, so the panel and the seat agree.
    info.PlayerInfoAvatar.show_picture(panels_.picture(seat));
    size_player_info();
    // The host is offered the one change that makes sense: a partner can become an opponent, and
    // an opponent a partner. Guests see neither button.
    MakePartnerButton.set_shown(room_.hosts_friends() && seat != LocalSeat::partner);
    MakeOpponentButton.set_shown(room_.hosts_friends() && seat == LocalSeat::partner);
    info.Wait_Close_Player_Info();
}

void SeatActions::size_player_info() {
    PlayerInfoBox.set_size(room_.in_first_seat() ? host_info_box : guest_info_box);
}

void SeatActions::Close_Player_Info() {
    click();
    info.hide();
}

void SeatActions::close(SceneObject& panel) {
    click();
    panel.hide();
}

void SeatActions::Show_Add_Bot(LocalSeat seat) {
    // Only a preview: the request names no robot, and the service picks one.
    int robot_id = 1;
    // Takes the lowest robot id that is not seated: with robot 1 in the room it stops at 2 and
    // previews "Nixel". It ends at last_robot_id even if that one is seated, which keeps the index
    // below within the names.
    while (robot_id < last_robot_id && room_.player_with_id(robot_id)) {
        ++robot_id;
    }
    clicked_seat_ = seat;
    AddBotName.set_text(robot_names[static_cast<std::size_t>(robot_id - 1)].toString());
    AddBotAvatar.show_picture(robot_sprites()[robot_id - 1]);
    AddBotPanel.show();
}

void SeatActions::Add_Bot() {
    // The tap gave a seat as this user sees it, while the service counts seats its own way.
    start(Send_Add_Bot(to_server(clicked_seat_, room_.my_position)));
    close(AddBotPanel);
}

void SeatActions::Show_Remove_Bot(LocalSeat seat) {
    RemoveBotName.set_text(panels_.name(seat));
    RemoveBotAvatar.show_picture(panels_.picture(seat));
    RemoveBotPanel.show();
}

void SeatActions::Remove_Bot() {
    start(Send_Remove_Bot(clicked_player));
    close(RemoveBotPanel);
}

Routine SeatActions::Send_Add_Bot(ServerSeat seat) {
    return send_bot_request(u"send_add_bot.php"_s,
                            Payload().add("game_id", room_.game_id).add("pos", seat_number(seat)));
}

Routine SeatActions::Send_Remove_Bot(int bot_id) {
    return send_bot_request(u"send_remove_bot.php"_s,
                            Payload().add("game_id", room_.game_id).add("bot_id", bot_id));
}

Routine SeatActions::send_bot_request(QString endpoint, Payload payload) {
    const Reply reply = co_await web().send(endpoint, payload);
    // A failure is only logged and the room keeps polling; the seat simply stays as it was.
    if (reply.failed) {
        log(failure::try_again.toString());
    }
}

// Only the host swaps seats, and the host's local seats are the server's.
void SeatActions::Set_Partner() {
    // The two trade places. If player 42 sits at opponent1 and 17 is the partner, 42 moves to the
    // partner's seat and 17 to opponent1. With no partner the second user id is 0.
    const PlayerClass* opponent = room_.player_with_id(clicked_player);
    const PlayerClass* partner = room_.player_at(LocalSeat::partner);
    start(ChangePositions({clicked_player, seat_number(LocalSeat::partner)},
                          {partner ? partner->user_id : 0, opponent ? opponent->local_position : 0}));
    Close_Player_Info();
}

void SeatActions::Set_Opponent() {
    const PlayerClass* left = room_.player_at(LocalSeat::opponent1);
    const PlayerClass* right = room_.player_at(LocalSeat::opponent2);
    // Prefers the left seat and takes the right one only when just the left is occupied.
    const LocalSeat target = left && !right ? LocalSeat::opponent2 : LocalSeat::opponent1;
    // Somebody has to make room only when both opponent seats are taken. Then the left opponent
    // becomes the partner, in the seat that the clicked player leaves; otherwise the second move
    // stays 0 and 0.
    const Move displaced = left && right ? Move{left->user_id, seat_number(LocalSeat::partner)} : Move{};
    start(ChangePositions({clicked_player, seat_number(target)}, displaced));
    Close_Player_Info();
}

Routine SeatActions::ChangePositions(Move first, Move second) {
    const Payload payload = Payload()
                                .add("game_id", room_.game_id)
                                .add("user1_id", first.user_id)
                                .add("user1_pos", first.position)
                                .add("user2_id", second.user_id)
                                .add("user2_pos", second.position);
    const Reply reply = co_await web().send(u"change_positions.php"_s, payload);
    if (reply.failed) {
        // Unlike a failed robot request, this goes to the waiting room's show_error, which also
        // stops the polling.
        show_error_(failure::try_again.toString());
    }
}

} // namespace meldhaven
