// What the inbox and the two scheduling screens have in common: one framed board (Board.qml), a button that
// leads home (HomeButton.qml), pop-ups that are closed by name, and a user who must be logged in.
#pragma once

#include "platform/scene/controller.h"

namespace meldhaven {

struct BoardLayout {
    double scale;
    double height;
    double y;
};

class BoardScreen : public Controller {
protected:
    BoardScreen(Scene& scene, const char* board_name);

    /// Runs at the start, unless the user has to log in first.
    virtual void on_logged_in() = 0;
    virtual bool is_logged_in() const { return prefs().has("User_ID"); }

    /// Places the board and the home button.
    void place_board(const BoardLayout& layout);
    void log_band() const;
    void open_menu() const;

    const int user_id = prefs().get_int("User_ID");

private:
    void on_start() final { check_login(); }
    void check_login();
    void Click_Menu() const;
    void close_window(const QString& window) const;

    SceneObject& board_;
    SceneObject& MenuButton = find("MenuButton");
};

} // namespace meldhaven
