/*
 * Shows chat messages in a bubble and keeps them in a log. Messages from the service enter through
 * receive and the user's own through Chat_Click, which displays them without waiting for the
 * service; both end in display_chat. The speaker's name, seat and picture come from the room state
 * and the panels, which this class only reads.
 */
#include "lobby/pregame_room/room_chat.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr qsizetype longest_shown_message = 254;
constexpr auto bubble_time = 3500ms;
constexpr PerSeat<QPointF> bubble_positions{{{{120, 0}, {-25, 100}, {120, 180}, {25, 100}}}};

} // namespace

RoomChat::RoomChat(Scene& scene, const RoomState& room, const RoomSeats& panels)
    : Component(scene), room_(room), panels_(panels) {
    bind("show_log", [this] { show_log(); });
    bind("close_log", [this] { close_log(); });
    bind("Chat_Click", [this] { Chat_Click(); });
}

void RoomChat::receive(const QString& chat) {
    // Relies on ids that grow: after message 7, a reply that repeats 7 shows nothing.
    if (const int mid = Common::get_xml_int(chat, "mid"); mid > last_mid_) {
        last_mid_ = mid;
        start(display_chat(Common::get_xml_int(chat, "u"), Common::get_xml_data(chat, "text")));
    }
}

void RoomChat::show_log() {
    GameLogPanel.show();
    GameLogButton.hide();
    GameLogRows.scroll_to_bottom();
}

void RoomChat::close_log() {
    GameLogPanel.hide();
    GameLogButton.show();
}

void RoomChat::Chat_Click() {
    const QString message = ChatInput.text();
    // Cleared before the check, so a message that cannot be sent disappears from the input too.
    ChatInput.set_text({});
    if (!message.isEmpty() && is_sendable(message)) {
        start(display_chat(room_.user_id, message));
        Send_Chat(message);
    }
    close_log();
}

void RoomChat::Send_Chat(const QString& message) {
    web().send(u"send_pg_chat.php"_s,
               Payload().add("game_id", room_.game_id).add("user_id", room_.user_id).add("chat", message));
}

Routine RoomChat::display_chat(int user_id, QString message) {
    // A message of 254 UTF-16 units still shows; one of 255 is dropped before the log, the sound
    // and the bubble.
    if (message.isEmpty() || message.size() > longest_shown_message) {
        co_return;
    }
    const PlayerClass* speaker = room_.player_with_id(user_id);
    // A speaker who is not in the room, or has no valid seat, gets no log row. The bubble still
    // opens, at the place it had last.
    if (const std::optional<LocalSeat> seat = speaker ? local_seat(speaker->local_position) : std::nullopt) {
        log_chat(*speaker, *seat, message);
        ChatBubble.set_anchored_position(bubble_positions[*seat]);
        ChatBubble.set("mirrored", seat == LocalSeat::opponent2);
    }
    play(user_id == room_.user_id ? Sound::ChatSound2 : Sound::ChatSound);
    ChatText.set_text(message);
    ChatBubble.show();

    co_await wait(bubble_time);
    ChatText.set_text({});
    ChatBubble.hide();
}

void RoomChat::log_chat(const PlayerClass& player, LocalSeat seat, const QString& message) {
    load_game_log(
        {{u"picture"_s, panels_.picture(seat)}, {u"text"_s, u"%1: %2"_s.arg(player.display_name, message)}});
}

void RoomChat::load_game_log(const Row& row) {
    GameLogRows.append(row);
    GameLogRows.scroll_to_bottom();
}

} // namespace meldhaven
