// What a tap on a seat of the pre-game room leads to: a person's record with the host's seat swaps, or
// adding or removing a robot. The requests change nothing on screen; the next check-in reply does.
#pragma once

#include "lobby/pregame_room/room_seats.h"
#include "ui/panels/player_info.h"

namespace meldhaven {

class SeatActions : public Component {
public:
    SeatActions(Scene& scene, const RoomState& room, const RoomSeats& panels,
                std::function<void(const QString&)> show_error);

    PlayerInfo info{scene()};

private:
    /// A player and the seat to move to. Both are 0 for nobody.
    struct Move {
        int user_id = 0;
        int position = 0;
    };

    void Show_Player_Info(LocalSeat seat);
    void show_person(const PlayerClass& player, LocalSeat seat);
    void size_player_info();
    void Close_Player_Info();
    void close(SceneObject& panel);

    void Show_Add_Bot(LocalSeat seat);
    void Add_Bot();
    void Show_Remove_Bot(LocalSeat seat);
    void Remove_Bot();
    Routine Send_Add_Bot(ServerSeat seat);
    Routine Send_Remove_Bot(int bot_id);
    Routine send_bot_request(QString endpoint, Payload payload);

    void Set_Partner();
    void Set_Opponent();
    Routine ChangePositions(Move first, Move second);

    SceneObject& PlayerInfoBox = find("PlayerInfoBox");
    SceneObject& MakePartnerButton = find("MakePartnerButton");
    SceneObject& MakeOpponentButton = find("MakeOpponentButton");
    SceneObject& AddBotPanel = find("AddBotPanel");
    Widget& AddBotName = find<Widget>("AddBotName");
    AvatarPicture& AddBotAvatar = picture_of(find("AddBotAvatar"));
    SceneObject& RemoveBotPanel = find("RemoveBotPanel");
    Widget& RemoveBotName = find<Widget>("RemoveBotName");
    AvatarPicture& RemoveBotAvatar = picture_of(find("RemoveBotAvatar"));

    const RoomState& room_;
    const RoomSeats& panels_;
    const std::function<void(const QString&)> show_error_;
    /// What the open panel acts on: a player's user id, or an empty seat.
    int clicked_player = 0;
    LocalSeat clicked_seat_ = LocalSeat::partner;
};

} // namespace meldhaven
