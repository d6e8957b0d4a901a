// The list of the games that the user hosts or is invited to, from which one is joined, cancelled or
// declined.
#pragma once

#include "lobby/notice_list.h"
#include "lobby/schedule/board_screen.h"
#include "lobby/schedule/friend_picker.h"
#include "lobby/schedule/game_details.h"

namespace meldhaven {

class Schedule : public BoardScreen {
public:
    explicit Schedule(Scene& scene);

private:
    void on_logged_in() override;
    void size_objects() override;
    void on_back_key() override { open_menu(); }

    Routine Get_Scheduled_Games();
    void handle_schedule_list(const QString& xml);
    void update_list();

    void Show_Game_Details(int game_id);
    void Join_Game();
    void cancel_game();
    void decline_invite();
    void drop_shown_game();

    void update_invite(int clicked_slot);
    void choose_replacement();
    void select_friend(const PlayerClass& player);
    Routine Send_Update_Invite(int sg_id, int replace_id, int friend_id);

    /// Null when there is no such game, or nobody in that slot of the shown game.
    ScheduledGameClass* game_with(int game_id);
    InviteClass* invitee_in(int slot);

    SceneObject& ScrollView = find("ScrollView");
    const NoticeList list_{find<RowList>("ScrollViewContainer"), find<Widget>("NoGames")};
    SceneObject& ConfirmCancel = find("ConfirmCancel");
    SceneObject& ConfirmDecline = find("ConfirmDecline");
    SceneObject& UpdateInvite = find("UpdateInvite");
    GameDetails details_{scene()};
    FriendPicker picker_{scene(), [this](const PlayerClass& player) { select_friend(player); }};

    bool iamhost = false;
    int friend_slot_clicked = 0;
    std::vector<ScheduledGameClass> ScheduleList;
};

} // namespace meldhaven
