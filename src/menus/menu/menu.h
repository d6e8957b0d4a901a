// The main menu. The app opens on it, so it also does the app's start-up work.
#pragma once

#include "platform/scene/controller.h"
#include "ui/avatar_picture.h"
#include "ui/panels/scheduled_game_reminder.h"

namespace meldhaven {

class Menu : public Controller {
public:
    explicit Menu(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;
    // The app opens on this screen, so the back key has nowhere to return to and leaves the app.
    void on_back_key() override { quit(); }

    // The band is an index into a table of three layouts, so it must be 0, 1 or 2.
    void size_play_mode(std::size_t band);
    // Judges by the length of the saved game's text without decoding it. The layout uses the
    // answer to choose between one play button and two.
    bool resume_game() const;

    Routine paint_wall_ahead();

    void check_logged_in();
    // Serves twice: as the first display before the request, and as the fallback when the request
    // fails.
    void offline_profile();
    void show_name(const QString& player_name);
    Routine Get_User_Info(int user_id);
    // Expects sg_code to be set already, because it stores the code together with the date. Throws
    // ParseError if the date cannot be parsed.
    void note_scheduled_game(const QString& ngdt);

    void OnButton(const QString& action);
    void Play_Computer();
    void Click_Join();
    void show_error() { ErrorPopup.show(); }
    void Click_Profile();
    // Expects a code that has been checked by the caller, and stores it as given.
    void join_game(const QString& code);
    void toggle_sound(bool on);
    void show_menu();
    void Privacy_Click();
    void quit() const;

    SceneObject& BottomMenuBG = find("BottomMenuBG");
    SceneObject& MenuButton = find("MenuButton");
    SceneObject& MenuPanel = find("MenuPanel");
    SceneObject& Avatar = find("Avatar");
    // Has to stay below Avatar, which it is initialised from.
    AvatarPicture& AvatarImage = picture_of(Avatar);
    Widget& PlayerName = find<Widget>("PlayerName");
    SceneObject& Logo = find("Logo");
    SceneObject& MessageCount = find("MessageCount");
    Widget& SoundOn = find<Widget>("SoundOn");
    SceneObject& newgame = find("newgame");
    SceneObject& resume = find("resume");
    SceneObject& ErrorPopup = find("ErrorPopup");
    SceneObject& PlayerMode = find("PlayerMode");
    SceneObject& PlayModeBox = find("PlayModeBox");
    Widget& PlayModeHeader = find<Widget>("PlayModeHeader");
    Widget& PlayModeOrText = find<Widget>("PlayModeOrText");
    Widget& EnterCode = find<Widget>("EnterCode");
    SceneObject& JoinButton = find("JoinButton");

    ScheduledGameReminder reminder_;
    /// The code of the user's next scheduled game.
    QString sg_code;
};

} // namespace meldhaven
