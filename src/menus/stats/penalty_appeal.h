// What a penalty means, and the form that appeals against one: once for each visit to the statistics screen.
#pragma once

#include "menus/stats/stats_error.h"

namespace meldhaven {

class PenaltyAppealForm : public Component {
public:
    PenaltyAppealForm(Scene& scene, int user_id, StatsError& error);

private:
    void Show_PenaltyInfo();
    void Show_Appeal();
    void Click_Send_Appeal();
    Routine Send_Appeal(int reason_code, QString reason_text);

    SceneObject& PenaltyInfo = find("PenaltyInfo");
    SceneObject& SubmitAppealButton = find("SubmitAppealButton");
    SceneObject& AppealSentText = find("AppealSentText");
    SceneObject& PenaltyAppeal = find("PenaltyAppeal");
    Widget& SelectAppealReason = find<Widget>("SelectAppealReason");
    Widget& AppealReasonText = find<Widget>("AppealReasonText");
    SceneObject& AppealSent = find("AppealSent");
    const int user_id_;
    StatsError& error_;
    /// Also while the appeal is on its way.
    bool appeal_sent = false;
};

} // namespace meldhaven
