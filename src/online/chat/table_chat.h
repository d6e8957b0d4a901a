// Short texts between the players: ready phrases after each hand and, at private tables, typed ones.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

class TableChat : public TablePart {
public:
    TableChat(Scene& scene, OnlineGame& game);

    void offer_typing(bool offered) { ChatInput.parentItem()->setVisible(offered); }
    void show_chat_suggestions(bool game_is_over);
    /// Shows the text at the seat for a few seconds, and logs it.
    Routine display_chat(LocalSeat seat, QString text);
    void hide_texts();

private:
    Routine hide_chat_suggestions();
    void Chat_Button_Click(const QString& phrase);
    void Chat_Click();
    void say(const QString& text);
    void Send_Chat(const QString& text) const;

    SceneObject& Chat_Buttons = find("Chat_Buttons");
    const std::array<Widget*, 4> suggestions_{&find<Widget>("Chat_Button1"), &find<Widget>("Chat_Button2"),
                                              &find<Widget>("Chat_Button3"), &find<Widget>("Chat_Button4")};
    Widget& ChatInput = find<Widget>("ChatInput");
};

} // namespace meldhaven::online
