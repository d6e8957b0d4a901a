/*
 * Offers remarks after a hand, and shows and sends what the user says. A pressed phrase and a
 * typed text meet in say, which shows the text locally and sends it to the service. Texts of any
 * seat are shown by display_chat, which also applies the length limit.
 */
#include "online/chat/table_chat.h"

#include "online/chat/phrases.h"
#include "online/online_game.h"

namespace meldhaven::online {
namespace {

constexpr qsizetype longest_chat = 24;

} // namespace

TableChat::TableChat(Scene& scene, OnlineGame& game) : TablePart(scene, game) {
    ChatInput.set("maximumLength", longest_chat);
    bind("Chat_Button_Click", [this](const QString& phrase) { Chat_Button_Click(phrase); });
    bind("Chat_Click", [this] { Chat_Click(); });
}

void TableChat::show_chat_suggestions(bool game_is_over) {
    // The points are listed with the user's team first, then the opponents.
    const Phrases phrases =
        chat_suggestions({.rules = state_.rules,
                          .high_bidder = state_.bidder(),
                          .bid = state_.current_bid,
                          .trump = state_.trump,
                          .points = {{state_.points_of(Team::user), state_.points_of(Team::opponents)}},
                          .surrendered = state_.surrendered,
                          .scores = state_.scores,
                          .ends_game = game_is_over});
    for (std::size_t index = 0; index < phrases.size(); ++index) {
        suggestions_[index]->set_text(phrases[index].toString());
    }
    Chat_Buttons.show();
    // The routine runs on its own, so the caller does not wait for the buttons to vanish.
    start(hide_chat_suggestions());
}

Routine TableChat::hide_chat_suggestions() {
    co_await wait(5s);
    Chat_Buttons.hide();
}

void TableChat::Chat_Button_Click(const QString& phrase) {
    Chat_Buttons.hide();
    say(phrase);
}

void TableChat::Chat_Click() {
    const QString text = ChatInput.text();
    // The text was read beforehand, as this empties the field. The log is closed even when nothing
    // was typed.
    ChatInput.set_text({});
    if (!text.isEmpty()) {
        say(text);
    }
    view_.game_log.close_log();
}

void TableChat::say(const QString& text) {
    start(display_chat(LocalSeat::user, text));
    Send_Chat(text);
}

void TableChat::Send_Chat(const QString& text) const {
    game_.requests.send_once(request::chat, game_.requests.from_user().add("chat", text));
}

// The text is taken by value because the routine goes on after its caller has returned.
Routine TableChat::display_chat(LocalSeat seat, QString text) {
    // The one ready phrase of 25 characters is let through although the limit is 24.
    if (text.isEmpty() || (text.size() > longest_chat && text != overlong_phrase)) {
        co_return;
    }
    const bool is_own = seat == LocalSeat::user;
    // While the user still holds cards, an own text goes to the separate bubble; with an empty
    // hand it appears at the seat like the others.
    Widget& target =
        is_own && !state_.hands[seat].empty() ? view_.seats.ChatBubble : view_.seats[seat].ChatText;
    play(is_own ? Sound::ChatSound2 : Sound::ChatSound);
    view_.game_log.log_chat(seat, text);
    target.set_text(text);
    target.show();

    co_await wait(3.5s);
    target.set_text({});
    target.hide();
    view_.seats.ChatBubble.hide();
}

void TableChat::hide_texts() {
    for (const LocalSeat seat : all_seats) {
        view_.seats[seat].ChatText.hide();
    }
    view_.seats.ChatBubble.hide();
}

} // namespace meldhaven::online
