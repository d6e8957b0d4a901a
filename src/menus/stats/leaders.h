// The statistics screen's leaders tab: today's best hand, the two top lists and the pop-up of each player.
#pragma once

#include "menus/stats/stats_error.h"
#include "platform/scene/row_list.h"
#include "ui/account.h"
#include "ui/panels/player_info.h"

namespace meldhaven {

class Leaders : public Component {
public:
    Leaders(Scene& scene, Account account, StatsError& error);

    Routine Get_Leaders();
    Routine Get_Friends();
    /// False when neither the player's pop-up nor the add-friend question was open.
    bool close_popup();

private:
    void handle_leaders(const QString& xml);
    void show_todays_best_hand(const QString& xml);
    void show_list(const QString& xml, SceneObject& section, RowList& container);
    void handle_friends_list(const QString& xml);

    void view_user(int id);
    void show_player(const PlayerClass& player);
    void Add_Friend_Click();
    void Cancel_Friend();
    void Confirm_Friend();
    Routine add_friend(int friend_id);

    Widget& LeadersNotice = find<Widget>("LeadersNotice");
    SceneObject& TBH = find("TBH");
    Widget& TBHPointsText = find<Widget>("TBHPointsText");
    RowList& TBHCardPanel = find<RowList>("TBHCardPanel");
    SceneObject& Top_Rated = find("Top_Rated");
    RowList& TRContainer = find<RowList>("TRContainer");
    SceneObject& Top_Trend = find("Top_Trend");
    RowList& TTContainer = find<RowList>("TTContainer");
    SceneObject& FriendButton = find("FriendButton");
    PlayerInfo info_{scene()};
    PlayerConfirm AddFriend{scene(), "AddFriend"};

    const Account account_;
    StatsError& error_;
    /// A player has a record for each place where they are shown.
    std::vector<PlayerClass> PlayersList;
    std::vector<int> friends_list;
};

} // namespace meldhaven
