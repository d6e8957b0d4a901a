// The statistics screen's online tab: the user's standing at the service, and their best hand.
#pragma once

#include "menus/stats/stats_error.h"
#include "platform/scene/row_list.h"

namespace meldhaven {

struct Reply;

class OnlineRecord : public Component {
public:
    OnlineRecord(Scene& scene, int user_id, StatsError& error)
        : Component(scene), user_id_(user_id), error_(error) {}

    Routine Get_Online_Stats();
    Routine Get_Best_Hand();

private:
    /// The service's reply about the user; none, with the error shown, unless it reports success.
    Task<std::optional<Reply>> ask(QString endpoint);
    void place_info_button();
    void display_best_hand(const QString& xml);

    Widget& Rating = find<Widget>("Rating");
    Widget& Online_Wins = find<Widget>("Online_Wins");
    Widget& Online_Losses = find<Widget>("Online_Losses");
    Widget& Online_Trend = find<Widget>("Online_Trend");
    Widget& Abandoned = find<Widget>("Abandoned");
    Widget& Penalties = find<Widget>("Penalties");
    SceneObject& InfoButton = find("InfoButton");
    SceneObject& NoBHLabel = find("NoBHLabel");
    Widget& MeldPoints = find<Widget>("MeldPoints");
    RowList& BHCardPanel = find<RowList>("BHCardPanel");
    const int user_id_;
    StatsError& error_;
};

} // namespace meldhaven
