// The statistics screen: the user's online record, the offline counts and the leaders, on three tabs.
#pragma once

#include "menus/stats/leaders.h"
#include "menus/stats/online_record.h"
#include "menus/stats/penalty_appeal.h"
#include "ui/panels/top_menu.h"

namespace meldhaven {

// Holds the screen's parts and lends them the shared pieces: the account read from the store and
// one error pop-up that the online record, the appeal form and the leaders all report to.
class Stats : public Controller {
public:
    explicit Stats(Scene& scene);

private:
    // Ties a tab's button to its page, so that show_tab can switch both together.
    struct TabPage {
        Widget& toggle;
        SceneObject& panel;
    };

    void on_start() override;
    void size_objects() override;
    void on_back_key() override;

    void check_login();
    void load_offline_stats();
    /// The tabs pass their index: online, offline, leaders.
    void tab_click(int index);
    void online_tab_click();
    void offline_tab_click() { show_tab(offline_tab_); }
    void leader_tab_click() { show_tab(leader_tab_); }
    void show_tab(const TabPage& chosen);
    void link_click();

    SceneObject& MenuButton = find("MenuButton");
    SceneObject& StatsCanvas = find("StatsCanvas");
    const TabPage online_tab_{find<Widget>("OnlineToggle"), find("OnlinePanel")};
    const TabPage offline_tab_{find<Widget>("OfflineToggle"), find("OfflinePanel")};
    const TabPage leader_tab_{find<Widget>("LeaderToggle"), find("LeaderPanel")};

    // Members are initialised in the order they are declared. The account and error_ must stay
    // above the components below, which take the user's id and a reference to the pop-up when they
    // are built.
    const Account account_ = stored_account(prefs());
    const QString player_name = stored_player_name(prefs());
    TopMenu top_menu_{scene()};
    StatsError error_{scene()};
    OnlineRecord record_{scene(), account_.user_id, error_};
    PenaltyAppealForm appeal_{scene(), account_.user_id, error_};
    Leaders leaders_{scene(), account_, error_};
};

} // namespace meldhaven
