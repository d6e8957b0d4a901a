// The chat of a private game's waiting room: a bubble by the speaker's seat, and a log with the input.
#pragma once

#include "lobby/pregame_room/room_seats.h"
#include "platform/scene/row_list.h"

namespace meldhaven {

class RoomChat : public Component {
public:
    RoomChat(Scene& scene, const RoomState& room, const RoomSeats& panels);

    /// The id of the latest message shown, which tells the service what is new.
    int last_mid() const { return last_mid_; }
    /// Shows the message of a check-in reply's chat section, unless it was shown before.
    void receive(const QString& chat);

    SceneObject& GameLogButton = find("GameLogButton");

private:
    void show_log();
    void close_log();
    void Chat_Click();
    void Send_Chat(const QString& message);
    Routine display_chat(int user_id, QString message);
    void log_chat(const PlayerClass& player, LocalSeat seat, const QString& message);
    void load_game_log(const Row& row);

    SceneObject& ChatBubble = find("ChatBubble");
    Widget& ChatText = find<Widget>("ChatText");
    SceneObject& GameLogPanel = find("GameLogPanel");
    RowList& GameLogRows = find<RowList>("ScrollViewContainer");
    Widget& ChatInput = find<Widget>("ChatInput");

    const RoomState& room_;
    const RoomSeats& panels_;
    int last_mid_ = 0;
};

} // namespace meldhaven
