// The list of public tables: shows each table's rules, tests the user against its entry limits, and leads on
// to its waiting room or to a game with friends.
#pragma once

#include "lobby/notice_list.h"
#include "lobby/select_table/table_class.h"
#include "lobby/waiting/panel_screen.h"

namespace meldhaven {

class SelectTable : public PanelScreen {
public:
    explicit SelectTable(Scene& scene);

private:
    void on_start() override;
    void size_objects() override;
    void on_back_key() override;

    void format_table_button(std::size_t band);
    void check_login();
    Routine Get_Select_Table(int user_id);
    void handle_select_table(const Reply& reply);
    void update_list();

    void Invite_Friends();
    void Play_Now();
    void Table_Info(int table_id);
    void Enter_Table(int table_id);
    void close_rating_popup();

    /// Null when the latest reply did not list it.
    const TableClass* find_table(int table_id) const;
    void forget_game();

    RowList& ScrollViewContainer = find<RowList>("ScrollViewContainer");
    const NoticeList list_{ScrollViewContainer, find<Widget>("NoTables")};
    SceneObject& InvitePopup = find("InvitePopup");
    SceneObject& PenaltyPopup = find("PenaltyPopup");
    SceneObject& MinRatingPopup = find("MinRatingPopup");
    Widget& MinRatingText = find<Widget>("MinRatingText");
    SceneObject& MinTrendPopup = find("MinTrendPopup");
    Widget& MinTrendText = find<Widget>("MinTrendText");

    SceneObject& InfoPopup = find("InfoPopup");
    Widget& TrumpMarriage = find<Widget>("TrumpMarriage");
    Widget& MustBid = find<Widget>("MustBid");
    Widget& MinTrick = find<Widget>("MinTrick");
    Widget& MinBid = find<Widget>("MinBid");
    Widget& BidIncrement = find<Widget>("BidIncrement");
    Widget& PointsToWin = find<Widget>("PointsToWin");
    Widget& WhichWinner = find<Widget>("WhichWinner");
    Widget& MustThrowHigher = find<Widget>("MustThrowHigher");

    Standing standing_;
    std::vector<TableClass> TableList;
};

} // namespace meldhaven
